/* Inputs and the library's allocations placed against inaccessible pages.
   An input is its bytes, then one zero, then the guard: a parser that
   reads past the zero faults at once.
   The area comes straight from the kernel (the old i386 mmap call takes its
   six arguments in memory), so nothing of the library under test is used. */
#ifndef AMBER_FUZZ_GUARDED_H
#define AMBER_FUZZ_GUARDED_H

#include <stddef.h>
#include <stdlib.h>

/* span bytes of zeroed memory followed by an inaccessible page; null when
   the kernel refuses. */
static unsigned char *fuzz_guarded_area(unsigned span) {
  unsigned long args[6] = {0, span + 4096, 3 /* read, write */,
                           0x22 /* private, anonymous */, (unsigned long)-1, 0};
  long area, r;
  __asm__ volatile("int $0x80" : "=a"(area) : "a"(90), "b"(args) : "memory");
  if (area < 0 && area > -4096) return 0;
  __asm__ volatile("int $0x80" : "=a"(r)
                   : "a"(125), "b"(area + span), "c"(4096), "d"(0)
                   : "memory");
  return r == 0 ? (unsigned char *)area : 0;
}

static unsigned char *fuzz_guarded(const unsigned char *data, unsigned size) {
  unsigned span = (size + 1 + 4095) & ~4095u;
  unsigned char *area = fuzz_guarded_area(span), *copy;
  unsigned i;
  if (!area) return 0;
  copy = area + span - size - 1;
  for (i = 0; i < size; i++) copy[i] = data[i];
  copy[size] = 0;
  return copy;
}

/* The allocator the library calls through its hooks, replaced by one
   that gives every block its own pages in a reserved region, the block's
   end (rounded up to 4 bytes) against an inaccessible page: a read or
   write past a block faults at once, and so does any use after free, since
   free makes the pages inaccessible again. The first two words of a
   block's pages hold a mark and the block's size. Blocks from outside the
   region (made before the replacement) go back to their own allocator. */
enum { fuzz_region_size = 1 << 28, fuzz_block_mark = 0x5a4d4246 };

static unsigned char *fuzz_region;
static unsigned long fuzz_region_used;
static void *(*fuzz_old_realloc)(void *, size_t);
static void (*fuzz_old_free)(void *);

static long fuzz_protect(void *at, unsigned long n, int prot) {
  long r;
  __asm__ volatile("int $0x80" : "=a"(r) : "a"(125), "b"(at), "c"(n), "d"(prot)
                   : "memory");
  return r;
}

static int fuzz_block_ours(void *p) {
  return (unsigned char *)p >= fuzz_region &&
         (unsigned char *)p < fuzz_region + fuzz_region_size;
}

/* The block's size rounded up to 4 bytes, and its pages without the
   guard. */
static unsigned fuzz_block_rounded(size_t n) { return (n + 3) & ~3u; }
static unsigned fuzz_block_span(size_t n) {
  return (fuzz_block_rounded(n) + 8 + 4095) & ~4095u;
}

static unsigned long *fuzz_block_header(void *p) {
  return (unsigned long *)(((unsigned long)p - 8) & ~4095ul);
}

static void *fuzz_block_malloc(size_t n) {
  unsigned span;
  unsigned char *area;
  unsigned long *h;
  if (n > 0x1000000) return 0;
  span = fuzz_block_span(n);
  if (fuzz_region_used + span + 4096 > fuzz_region_size) return 0;
  area = fuzz_region + fuzz_region_used;
  if (fuzz_protect(area, span, 3 /* read, write */) != 0) return 0;
  fuzz_region_used += span + 4096;
  h = (unsigned long *)area;
  h[0] = fuzz_block_mark;
  h[1] = n;
  return area + span - fuzz_block_rounded(n);
}

static void fuzz_block_free(void *p) {
  unsigned long *h;
  if (!p) return;
  if (!fuzz_block_ours(p)) {
    fuzz_old_free(p);
    return;
  }
  h = fuzz_block_header(p);
  if (h[0] != fuzz_block_mark) __builtin_trap(); /* not a live block */
  h[0] = 0;
  fuzz_protect(h, fuzz_block_span(h[1]), 0);
}

static void *fuzz_block_calloc(size_t count, size_t size) {
  if (size && count > 0x1000000 / size) return 0;
  return fuzz_block_malloc(count * size);  /* fresh pages are zeroed */
}

static void *fuzz_block_realloc(void *p, size_t n) {
  unsigned long *h;
  unsigned char *q;
  size_t keep, i;
  if (!p) return fuzz_block_malloc(n);
  if (!fuzz_block_ours(p)) return fuzz_old_realloc(p, n);
  h = fuzz_block_header(p);
  if (h[0] != fuzz_block_mark) __builtin_trap();
  if (!(q = fuzz_block_malloc(n))) return 0;
  keep = h[1] < n ? h[1] : n;
  for (i = 0; i < keep; i++) q[i] = ((unsigned char *)p)[i];
  fuzz_block_free(p);
  return q;
}

/* Reserves the region (inaccessible until used) and installs the hooks;
   without the region the library keeps its allocator. */
static void fuzz_guard_allocations(void) {
  unsigned long args[6] = {0, fuzz_region_size, 0 /* no access */,
                           0x4022 /* private, anonymous, no reserve */,
                           (unsigned long)-1, 0};
  long area;
  __asm__ volatile("int $0x80" : "=a"(area) : "a"(90), "b"(args) : "memory");
  if (area < 0 && area > -4096) return;
  fuzz_region = (unsigned char *)area;
  fuzz_old_realloc = _libc_realloc;
  fuzz_old_free = _libc_free;
  _libc_malloc = fuzz_block_malloc;
  _libc_calloc = fuzz_block_calloc;
  _libc_realloc = fuzz_block_realloc;
  _libc_free = fuzz_block_free;
}

#endif
