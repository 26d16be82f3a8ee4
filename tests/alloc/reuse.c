/* Memory freed is memory available: blocks freed in one size class serve
   other classes and large blocks; freed memory goes back to the kernel;
   under an address-space limit a heap emptied of small blocks still gives
   a large one; recycled memory comes back zeroed from calloc; a large block
   freed twice is ignored. */
// memcheck: skip (measures amber's allocator, which memcheck replaces with its own)
#include "harness.h"
#include "proc_status.h"
#include <errno.h>
#include <stdlib.h>
#include <sys/wait.h>

#define COUNT 200000
static unsigned char *held[(32u << 20) / 48]; /* the most blocks held */

/* Allocates `count` blocks of `size` bytes, writes them whole, and returns
   the growth of the address space in KiB. */
static long fill_blocks(unsigned count, size_t size) {
  long before = status_kib("VmSize:");
  unsigned i;
  for (i = 0; i < count; i++) {
    held[i] = malloc(size);
    if (!held[i]) return -1;
    __builtin_memset(held[i], (int)i, size);
  }
  return status_kib("VmSize:") - before;
}

static void free_blocks(unsigned count) {
  unsigned i;
  for (i = 0; i < count; i++) free(held[i]);
}

/* 200,000 blocks of 64 bytes (about 15 MiB) are freed; the same volume in
   blocks of another class, then in 200 KiB blocks, fits in the address
   space already mapped. */
static void across_classes(void) {
  static const struct {
    unsigned count;
    size_t size;
  } next[] = {{40000, 300}, {60000, 200}, {60, 200000}};
  unsigned i;
  long first = fill_blocks(COUNT, 64);
  CHECK(first > 12 * 1024);
  free_blocks(COUNT);
  for (i = 0; i < sizeof next / sizeof next[0]; i++) {
    long grown = fill_blocks(next[i].count, next[i].size);
    test_case(next[i].size == 300 ? "300 bytes" : next[i].size == 200 ? "200 bytes" : "200 KiB");
    CHECK(grown >= 0);
    CHECK(grown < 2 * 1024);
    free_blocks(next[i].count);
  }
  test_case(NULL);
}

/* Resident memory drops once the blocks are freed. */
static void back_to_kernel(void) {
  static const size_t sizes[] = {48, 1000, 12000, 300000};
  unsigned i;
  for (i = 0; i < sizeof sizes / sizeof sizes[0]; i++) {
    unsigned count = (unsigned)((32u << 20) / sizes[i]);
    long base = status_kib("VmRSS:"), peak, after;
    test_case(sizes[i] == 48 ? "48" : sizes[i] == 1000 ? "1000" : sizes[i] == 12000 ? "12000" : "300000");
    CHECK(fill_blocks(count, sizes[i]) >= 0);
    peak = status_kib("VmRSS:");
    CHECK(peak - base > 30 * 1024);
    free_blocks(count);
    after = status_kib("VmRSS:");
    CHECK(after - base < (peak - base) / 10);
  }
  test_case(NULL);
}

/* In a child limited to 64 MiB of address space: 1000-byte blocks until
   the heap runs dry, all freed, then one block of 8 MiB. */
static void under_address_limit(void) {
  int status = -1;
  int pid = fork();
  if (pid == 0) {
    static void *block[65536];
    unsigned long lim[2] = {64ul << 20, 64ul << 20};
    unsigned n = 0, i;
    unsigned char *big;
    if (sys_setrlimit(RLIMIT_AS_LINUX, lim) != 0) _exit(2);
    while (n < 65536 && (block[n] = malloc(1000)) != NULL) n++;
    if (n == 65536 || n < 1000 || errno != ENOMEM) _exit(3);
    for (i = 0; i < n; i++) free(block[i]);
    big = malloc(8 << 20);
    if (!big) _exit(4);
    __builtin_memset(big, 1, 8 << 20);
    free(big);
    /* And the small blocks come back after the large one is gone. */
    for (i = 0; i < n / 2; i++)
      if (!(block[i] = malloc(1000))) _exit(5);
    _exit(0);
  }
  CHECK(pid > 0);
  CHECK_INT(pid, waitpid(pid, &status, 0));
  CHECK(WIFEXITED(status));
  CHECK_INT(0, WEXITSTATUS(status));
}

/* Above PTRDIFF_MAX nothing is allocated: null with ENOMEM, and a block
   asked to grow that far stays as it was. */
static void beyond_ptrdiff_max(void) {
  static const size_t sizes[] = {0x80000000u, 0x80000001u, 0x90000000u, 0xfffff000u,
                                 (size_t)-1};
  unsigned i;
  for (i = 0; i < sizeof sizes / sizeof sizes[0]; i++) {
    volatile size_t n = sizes[i];
    /* The pointers and sizes go through volatiles: the compiler would warn
       about both. */
    unsigned char *volatile small = malloc(100);
    unsigned char *volatile large = malloc(200000);
    unsigned char *q;
    test_case("malloc");
    errno = 0;
    CHECK(malloc(n) == NULL);
    CHECK_INT(ENOMEM, errno);
    test_case("calloc");
    errno = 0;
    CHECK(calloc(1, n) == NULL);
    CHECK_INT(ENOMEM, errno);
    test_case("realloc");
    small[99] = 7;
    large[199999] = 9;
    errno = 0;
    q = realloc(small, n);
    CHECK(q == NULL);
    CHECK_INT(ENOMEM, errno);
    errno = 0;
    q = realloc(large, n);
    CHECK(q == NULL);
    CHECK_INT(ENOMEM, errno);
    CHECK_INT(7, small[99]);
    CHECK_INT(9, large[199999]);
    free(small);
    free(large);
  }
  /* calloc's product just above the limit. */
  {
    volatile size_t count = 0x10000;
    errno = 0;
    CHECK(calloc(count, 0x8000) == NULL);
  }
  CHECK_INT(ENOMEM, errno);
  test_case(NULL);
}

static int all_zero(const unsigned char *p, size_t n) {
  size_t i;
  for (i = 0; i < n; i++)
    if (p[i]) return 0;
  return 1;
}

/* Recycled spans and cached mappings are not fresh pages: calloc clears
   them. A large block freed twice is not handed out twice. */
static void recycled_large(void) {
  static const size_t sizes[] = {20000, 300000, 3 << 20};
  unsigned i;
  for (i = 0; i < sizeof sizes / sizeof sizes[0]; i++) {
    unsigned char *p = malloc(sizes[i]), *q, *r;
    void *volatile twice;
    test_case(sizes[i] == 20000 ? "20000" : sizes[i] == 300000 ? "300000" : "3 MiB");
    __builtin_memset(p, 0xff, sizes[i]);
    free(p);
    q = calloc(1, sizes[i]);
    CHECK(q != NULL && all_zero(q, sizes[i]));
    twice = q;
    free(twice);
    free(twice);
    q = malloc(sizes[i]);
    r = malloc(sizes[i]);
    CHECK(q != NULL && r != NULL && q != r);
    free(q);
    free(r);
  }
  test_case(NULL);
}

int main(void) {
  across_classes();
  back_to_kernel();
  under_address_limit();
  beyond_ptrdiff_max();
  recycled_large();
  return test_end();
}
