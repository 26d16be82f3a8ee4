/* String and memory routines at 8 B, 64 B, 4 KiB and 1 MiB, aligned and
   misaligned.

     string_ops                      every routine, size and alignment once
     string_ops ROUTINE SIZE ALIGN   one of them (ALIGN 0: aligned, 1: not)

   The iteration count is fixed by the size (about 8 GB of work spread over
   the calls plus a per-call share), so the run time of one case divided by
   the count printed is the time per call. The routines are called through
   volatile pointers so that no compiler replaces or hoists a call. */
// bench-args:
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef void *(*copy_fn)(void *, const void *, size_t);
typedef void *(*set_fn)(void *, int, size_t);
typedef int (*cmp_fn)(const void *, const void *, size_t);
typedef void *(*chr_fn)(const void *, int, size_t);
typedef size_t (*len_fn)(const char *);
typedef char *(*strchr_fn)(const char *, int);
typedef int (*strcmp_fn)(const char *, const char *);

static copy_fn volatile p_memcpy = memcpy;
static copy_fn volatile p_memmove = memmove;
static set_fn volatile p_memset = memset;
static cmp_fn volatile p_memcmp = memcmp;
static chr_fn volatile p_memchr = memchr;
static len_fn volatile p_strlen = strlen;
static strchr_fn volatile p_strchr = strchr;
static strcmp_fn volatile p_strcmp = strcmp;

static const char *const routines[] = {"memcpy", "memset", "memmove", "memcmp",
                                       "strlen", "strchr", "strcmp", "memchr"};
static const size_t sizes[] = {8, 64, 4096, 1048576};

#define SLACK 192
static char *area_a, *area_b;

static unsigned long iterations(size_t size, int all) {
  unsigned long n = 8000000000.0 / (double)(size + 256);
  return all ? n / 40 + 1 : n;
}

static unsigned long run(const char *routine, size_t size, int misaligned, unsigned long iters) {
  char *a = area_a + (misaligned ? 1 : 0);
  char *b = area_b + (misaligned ? 3 : 0);
  unsigned long sum = 0, i;
  memset(area_a, 'x', size + SLACK);
  memset(area_b, 'x', size + SLACK);
  a[size - 1] = 0;
  b[size - 1] = 0;
  if (!strcmp(routine, "memcpy")) {
    for (i = 0; i < iters; i++) sum += (size_t)p_memcpy(b, a, size) & 1;
  } else if (!strcmp(routine, "memset")) {
    for (i = 0; i < iters; i++) sum += (size_t)p_memset(b, (int)i, size) & 1;
  } else if (!strcmp(routine, "memmove")) {
    /* overlapping, destination above the source: copied from the top down */
    char *to = a + 64 + (misaligned ? 2 : 0);
    for (i = 0; i < iters; i++) sum += (size_t)p_memmove(to, a, size) & 1;
  } else if (!strcmp(routine, "memcmp")) {
    for (i = 0; i < iters; i++) sum += p_memcmp(a, b, size) + 1;
  } else if (!strcmp(routine, "strlen")) {
    for (i = 0; i < iters; i++) sum += p_strlen(a);
  } else if (!strcmp(routine, "strchr")) {
    for (i = 0; i < iters; i++) sum += p_strchr(a, 'q') == 0;
  } else if (!strcmp(routine, "strcmp")) {
    for (i = 0; i < iters; i++) sum += p_strcmp(a, b) + 1;
  } else if (!strcmp(routine, "memchr")) {
    for (i = 0; i < iters; i++) sum += p_memchr(a, 'q', size) == 0;
  } else {
    fprintf(stderr, "unknown routine %s\n", routine);
    exit(2);
  }
  return sum;
}

int main(int argc, char **argv) {
  size_t biggest = sizes[sizeof sizes / sizeof sizes[0] - 1];
  char *raw_a = malloc(biggest + SLACK + 64), *raw_b = malloc(biggest + SLACK + 64);
  if (!raw_a || !raw_b) return 1;
  /* the same 64-byte alignment whatever the allocator gives */
  area_a = raw_a + (64 - (size_t)raw_a % 64);
  area_b = raw_b + (64 - (size_t)raw_b % 64);
  if (argc == 4) {
    size_t size = (size_t)atoi(argv[2]);
    unsigned long iters = iterations(size, 0);
    unsigned long sum;
    if (size < 8 || size > biggest) return 2;
    sum = run(argv[1], size, atoi(argv[3]), iters);
    printf("%s %lu %s %lu calls %lu\n", argv[1], (unsigned long)size, argv[3], iters, sum);
    return 0;
  }
  {
    unsigned r, s;
    int m;
    unsigned long sum = 0;
    for (r = 0; r < sizeof routines / sizeof routines[0]; r++)
      for (s = 0; s < sizeof sizes / sizeof sizes[0]; s++)
        for (m = 0; m < 2; m++) sum += run(routines[r], sizes[s], m, iterations(sizes[s], 1));
    printf("%lu\n", sum);
  }
  return 0;
}
