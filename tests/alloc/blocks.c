/* The allocator's contracts: alignment, calloc's overflow check and zeroed
   memory, large blocks, realloc keeping content in place and on a move,
   free(NULL), distinct zero-size blocks, the replaceable entries, and null
   with ENOMEM on exhaustion. */
// memcheck: skip (checks amber's allocator, which memcheck replaces with its own)
#include "harness.h"
#include <errno.h>
#include <stdlib.h>

static int all_bytes(const unsigned char *p, size_t n, unsigned char v) {
  size_t i;
  for (i = 0; i < n; i++)
    if (p[i] != v) return 0;
  return 1;
}

static void alignment_and_size(void) {
  static const size_t sizes[] = {0,    1,     7,     8,     9,      15,
                                 16,   17,    24,    100,   248,    249,
                                 256,  257,   1000,  4096,  65527,  65528,
                                 65529, 70000, 131072, 1 << 20};
  unsigned i;
  for (i = 0; i < sizeof sizes / sizeof sizes[0]; i++) {
    unsigned char *p = malloc(sizes[i]), *q = malloc(sizes[i]);
    test_case("alignment");
    CHECK(p != NULL && q != NULL);
    CHECK_INT(0, (unsigned long)p % 16);
    CHECK_INT(0, (unsigned long)q % 16);
    /* The whole size is writable and two blocks never overlap. */
    if (p && q && sizes[i]) {
      __builtin_memset(p, 0xaa, sizes[i]);
      __builtin_memset(q, 0x55, sizes[i]);
      CHECK(all_bytes(p, sizes[i], 0xaa));
      CHECK(all_bytes(q, sizes[i], 0x55));
    }
    CHECK(p != q);
    free(p);
    free(q);
  }
  test_case(NULL);
}

static void calloc_cases(void) {
  static const struct {
    size_t count, size;
    int ok;
  } cases[] = {
      {0, 0, 1},          {1, 0, 1},          {10, 10, 1},
      {1000, 100, 1},     {0x10000, 0x10000, 0}, {0x80000000u, 2, 0},
      {3, 0x55555556u, 0}, {(size_t)-1, (size_t)-1, 0}, {1, 300000, 1},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    unsigned char *p;
    test_case("calloc");
    errno = 0;
    p = calloc(cases[i].count, cases[i].size);
    if (cases[i].ok) {
      CHECK(p != NULL);
      if (p) CHECK(all_bytes(p, cases[i].count * cases[i].size, 0));
      CHECK_INT(0, errno);
    } else {
      CHECK(p == NULL);
      CHECK_INT(ENOMEM, errno);
    }
    free(p);
  }
  /* A recycled block comes back zeroed from calloc. */
  {
    unsigned char *p = malloc(200), *q;
    __builtin_memset(p, 0xff, 200);
    free(p);
    q = calloc(50, 4);
    CHECK(q != NULL && all_bytes(q, 200, 0));
    free(q);
  }
  test_case(NULL);
}

static void fill(unsigned char *p, size_t n) {
  size_t i;
  for (i = 0; i < n; i++) p[i] = (unsigned char)(i * 13 + 1);
}
static int filled(const unsigned char *p, size_t n) {
  size_t i;
  for (i = 0; i < n; i++)
    if (p[i] != (unsigned char)(i * 13 + 1)) return 0;
  return 1;
}

static void realloc_cases(void) {
  static const struct {
    size_t from, to;
  } cases[] = {
      {10, 20},       {10, 5000},      {5000, 10},     {100, 100},
      {64, 1 << 20},  {1 << 20, 3 << 20}, {3 << 20, 100000}, {200000, 64},
      {1000, 0},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    unsigned char *p = malloc(cases[i].from), *q;
    size_t keep = cases[i].from < cases[i].to ? cases[i].from : cases[i].to;
    test_case("realloc");
    fill(p, cases[i].from);
    q = realloc(p, cases[i].to);
    CHECK(q != NULL);
    CHECK_INT(0, (unsigned long)q % 16);
    if (q) CHECK(filled(q, keep));
    free(q);
  }
  test_case(NULL);

  /* realloc(NULL, n) allocates. */
  {
    unsigned char *p = realloc(NULL, 40);
    CHECK(p != NULL);
    free(p);
  }
  /* Growth within a block's own room stays where it is, and shrinking a
     little never moves. A large block shrinks in place and grows back into
     the pages it gave up. */
  {
    unsigned char *p = malloc(33), *q;
    fill(p, 33);
    q = realloc(p, 40);
    CHECK(q == p);
    CHECK(filled(q, 33));
    p = realloc(q, 30);
    CHECK(p == q);
    free(p);
    p = malloc(200000);
    fill(p, 200000);
    q = realloc(p, 100000);
    CHECK(q == p);
    p = realloc(q, 200000);
    CHECK(p == q);
    CHECK(filled(p, 100000));
    free(p);
  }
  /* A failed realloc leaves the old block intact. The size and the
     pointer go through volatiles: the compiler would warn about both. */
  {
    unsigned char *volatile p = malloc(100);
    unsigned char *q;
    volatile size_t too_big = (size_t)-16;
    fill(p, 100);
    errno = 0;
    q = realloc(p, too_big);
    CHECK(q == NULL);
    CHECK_INT(ENOMEM, errno);
    CHECK(filled(p, 100));
    free(p);
  }
}

static void reuse_and_free(void) {
  void *a = malloc(0), *b = malloc(0);
  void *volatile c; /* freed twice on purpose */
  CHECK(a != NULL && b != NULL && a != b);
  free(a);
  free(b);
  free(NULL);
  /* A freed block is reused for the same size. */
  a = malloc(48);
  free(a);
  c = malloc(48);
  CHECK(c == a);
  /* Freeing twice does not hand the block out twice. */
  free(c);
  free(c);
  a = malloc(48);
  b = malloc(48);
  CHECK(a != b);
  free(a);
  free(b);
}

static void hooks(void) {
  void *p;
  CHECK(_libc_malloc == malloc);
  CHECK(_libc_calloc == calloc);
  CHECK(_libc_realloc == realloc);
  CHECK(_libc_free == free);
  p = _libc_malloc(10);
  CHECK(p != NULL);
  p = _libc_realloc(p, 1000);
  CHECK(p != NULL);
  _libc_free(p);
}

/* Under an address-space limit the allocator runs dry: null and ENOMEM,
   and memory given back can be allocated again. */
static long sys_setrlimit(int resource, const unsigned long lim[2]) {
  long r;
  __asm__ volatile("int $0x80" : "=a"(r) : "a"(75), "b"(resource), "c"(lim)
                   : "memory");
  return r;
}

static void exhaustion(void) {
  static void *held[4096];
  unsigned long lim[2] = {256ul << 20, 256ul << 20};
  int n = 0, i;
  void *p;
  CHECK_INT(0, sys_setrlimit(9, lim)); /* RLIMIT_AS */
  errno = 0;
  while (n < 4096 && (held[n] = malloc(1 << 20)) != NULL) n++;
  CHECK(n > 0 && n < 4096);
  CHECK_INT(ENOMEM, errno);
  errno = 0;
  for (i = 0; i < 100000 && (p = malloc(5000)) != NULL; i++) continue;
  CHECK(p == NULL);
  CHECK_INT(ENOMEM, errno);
  for (i = 0; i < n; i++) free(held[i]);
  p = malloc(1 << 20);
  CHECK(p != NULL);
  free(p);
}

int main(void) {
  alignment_and_size();
  calloc_cases();
  realloc_cases();
  reuse_and_free();
  hooks();
  exhaustion();
  return test_end();
}
