/* Checks of the block and string routines against plain byte loops, over
   every size up to a few hundred bytes, a few large sizes, and every
   alignment of source and destination within 16 bytes. The routines come
   in a table, so that the same checks run on each form the library has. */
#ifndef TEST_BLOCK_CHECKS_H
#define TEST_BLOCK_CHECKS_H

#include "harness.h"

typedef unsigned size_type;

struct block_ops {
  const char *name;
  void *(*memcpy)(void *, const void *, size_type);
  void *(*memmove)(void *, const void *, size_type);
  void *(*memset)(void *, int, size_type);
  int (*memcmp)(const void *, const void *, size_type);
  void *(*memchr)(const void *, int, size_type);
  size_type (*strlen)(const char *);
  char *(*strchr)(const char *, int);
  int (*strcmp)(const char *, const char *);
};

#define BC_AREA (70000u)
static unsigned char bc_a[BC_AREA + 64], bc_b[BC_AREA + 64], bc_c[BC_AREA + 64];

static unsigned bc_seed = 12345;
static unsigned char bc_random(void) {
  bc_seed = bc_seed * 1103515245u + 12345u;
  return (unsigned char)(bc_seed >> 16);
}
static void bc_fill(unsigned char *p, size_type n) {
  size_type i;
  for (i = 0; i < n; i++) p[i] = bc_random() | 1; /* no zero bytes */
}
static int bc_same(const unsigned char *x, const unsigned char *y, size_type n) {
  size_type i;
  for (i = 0; i < n; i++)
    if (x[i] != y[i]) return 0;
  return 1;
}

static const size_type bc_large[] = {511, 512, 1000, 4095, 4096, 4097, 65536 + 3};

/* Calls fn(ops, n) for n = 0..300 and the large sizes. */
static void bc_each_size(const struct block_ops *ops,
                         void (*fn)(const struct block_ops *, size_type)) {
  size_type n, k;
  for (n = 0; n <= 300; n++) fn(ops, n);
  for (k = 0; k < sizeof bc_large / sizeof bc_large[0]; k++) fn(ops, bc_large[k]);
}

static size_type bc_align_step(size_type n) { return n > 300 ? 5 : 1; }

static void bc_copy(const struct block_ops *ops, size_type n) {
  size_type da, sa, i;
  for (da = 0; da < 16; da += bc_align_step(n))
    for (sa = 0; sa < 16; sa += bc_align_step(n)) {
      unsigned char *dst = bc_b + 16 + da;
      void *r;
      bc_fill(bc_a, n + 64);
      bc_fill(bc_b, n + 64);
      for (i = 0; i < n + 64; i++) bc_c[i] = bc_b[i];
      for (i = 0; i < n; i++) bc_c[16 + da + i] = bc_a[sa + i];
      r = ops->memcpy(dst, bc_a + sa, n);
      if (!CHECK(r == dst) || !CHECK(bc_same(bc_b, bc_c, n + 64))) {
        test_out("    memcpy size ");
        test_out_long(n);
        test_out("\n");
        return;
      }
    }
}

/* memmove within one area at every shift from -70 to 70 (and a far one for
   the large sizes), against a copy made through a separate buffer. */
static void bc_move(const struct block_ops *ops, size_type n) {
  int shift;
  size_type i;
  for (shift = -70; shift <= 70; shift += n > 300 ? 7 : 1) {
    unsigned char *base = bc_a + 80;
    void *r;
    bc_fill(bc_a, n + 160);
    for (i = 0; i < n + 160; i++) bc_c[i] = bc_a[i];
    for (i = 0; i < n; i++) bc_b[i] = base[i];
    for (i = 0; i < n; i++) bc_c[80 + shift + i] = bc_b[i];
    r = ops->memmove(base + shift, base, n);
    if (!CHECK(r == base + shift) || !CHECK_INT(1, bc_same(bc_a, bc_c, n + 160))) {
      test_out("    memmove size ");
      test_out_long(n);
      test_out(" shift ");
      test_out_long(shift);
      test_out("\n");
      return;
    }
  }
}

static void bc_set(const struct block_ops *ops, size_type n) {
  size_type a, i;
  for (a = 0; a < 16; a += bc_align_step(n)) {
    int c = (int)(n * 7 + a) | 0x100; /* only the low byte counts */
    void *r;
    bc_fill(bc_b, n + 48);
    for (i = 0; i < n + 48; i++) bc_c[i] = bc_b[i];
    for (i = 0; i < n; i++) bc_c[16 + a + i] = (unsigned char)c;
    r = ops->memset(bc_b + 16 + a, c, n);
    if (!CHECK(r == bc_b + 16 + a) || !CHECK(bc_same(bc_b, bc_c, n + 48))) {
      test_out("    memset size ");
      test_out_long(n);
      test_out("\n");
      return;
    }
  }
}

/* memcmp with one difference at every position (or none), both orders, with
   the bytes 0x80 and 0x01 so that a signed compare gives the wrong sign. */
static void bc_compare(const struct block_ops *ops, size_type n) {
  size_type pos, a;
  for (a = 0; a < 16; a += n > 64 ? 5 : 1) {
    unsigned char *x = bc_a + a, *y = bc_b + (a * 3) % 16;
    bc_fill(x, n);
    for (pos = 0; pos < n; pos++) y[pos] = x[pos];
    if (!CHECK_INT(0, ops->memcmp(x, y, n))) return;
    for (pos = 0; pos < n; pos += n > 64 ? 13 : 1) {
      unsigned char keep = y[pos];
      x[pos] = 0x80;
      y[pos] = 0x01;
      if (!CHECK_INT(1, ops->memcmp(x, y, n)) || !CHECK_INT(-1, ops->memcmp(y, x, n)) ||
          !CHECK_INT(0, ops->memcmp(x, y, pos))) {
        test_out("    memcmp size ");
        test_out_long(n);
        test_out(" position ");
        test_out_long(pos);
        test_out("\n");
        return;
      }
      x[pos] = y[pos] = keep;
    }
  }
}

static void bc_search(const struct block_ops *ops, size_type n) {
  size_type pos, a;
  for (a = 0; a < 16; a += n > 64 ? 5 : 1) {
    unsigned char *x = bc_a + a;
    bc_fill(x, n + 1);
    for (pos = 0; pos < n; pos++)
      if (x[pos] == 0xfe) x[pos] = 0xfd;
    x[n] = 0xfe; /* just past the area: never found */
    if (!CHECK(ops->memchr(x, 0xfe, n) == 0)) return;
    for (pos = 0; pos < n; pos += n > 64 ? 11 : 1) {
      x[pos] = 0xfe;
      if (!CHECK(ops->memchr(x, 0x1fe, n) == x + pos)) {
        test_out("    memchr size ");
        test_out_long(n);
        test_out(" position ");
        test_out_long(pos);
        test_out("\n");
        return;
      }
      x[pos] = 0xfd;
    }
  }
}

/* strlen, strchr and strcmp on strings of length n at each alignment. */
static void bc_strings(const struct block_ops *ops, size_type n) {
  size_type a, pos;
  for (a = 0; a < 16; a += n > 64 ? 5 : 1) {
    char *x = (char *)bc_a + a, *y = (char *)bc_b + (a * 5) % 16;
    bc_fill((unsigned char *)x, n);
    x[n] = 0;
    x[n + 1] = 'q';
    for (pos = 0; pos <= n + 1; pos++) y[pos] = x[pos];
    for (pos = 0; pos < n; pos++)
      if (x[pos] == 'q') x[pos] = y[pos] = 'r';
    if (!CHECK_INT(n, ops->strlen(x)) || !CHECK(ops->strchr(x, 'q') == 0) ||
        !CHECK(ops->strchr(x, 0) == x + n) || !CHECK_INT(0, ops->strcmp(x, y)))
      return;
    for (pos = 0; pos < n; pos += n > 64 ? 9 : 1) {
      char keep = x[pos];
      x[pos] = 'q';
      if (!CHECK(ops->strchr(x, 'q' | 0x300) == x + pos)) return;
      x[pos] = (char)0x80;
      y[pos] = 0x01;
      if (!CHECK_INT(1, ops->strcmp(x, y)) || !CHECK_INT(-1, ops->strcmp(y, x))) {
        test_out("    strcmp size ");
        test_out_long(n);
        test_out(" position ");
        test_out_long(pos);
        test_out("\n");
        return;
      }
      /* a shorter string against a longer one */
      x[pos] = 0;
      y[pos] = keep;
      if (!CHECK_INT(-1, ops->strcmp(x, y)) || !CHECK_INT(1, ops->strcmp(y, x)) ||
          !CHECK_INT(pos, ops->strlen(x)))
        return;
      x[pos] = keep;
    }
  }
}

static void run_block_checks(const struct block_ops *ops) {
  test_case(ops->name);
  bc_each_size(ops, bc_copy);
  bc_each_size(ops, bc_move);
  bc_each_size(ops, bc_set);
  bc_each_size(ops, bc_compare);
  bc_each_size(ops, bc_search);
  bc_each_size(ops, bc_strings);
  test_case(0);
}

#endif
