/* Prints rows of the long double digit engine: the value's words, the mode
   (e, f or g), ndigit and the result (digits, decpt and sign, or gcvtl's
   text). "table" prints the rows of tests/float/long_double_table.h over
   the whole exponent range, subnormals, unnormals and precisions around
   the engine's limits; "sweep N [SEED]" prints N pseudo-random rows for
   comparing two builds of the engine with diff. Build with amber-cc and run with
   amber-run. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

char *_abi_ecvtl(long double, int, int *, int *);
char *_abi_fcvtl(long double, int, int *, int *);
char *_gcvtl(long double, int, char *);

static long double from_words(unsigned low, unsigned high, unsigned se) {
  union { long double v; unsigned w[3]; } u;
  u.w[0] = low;
  u.w[1] = high;
  u.w[2] = se;
  return u.v;
}

static void row(unsigned low, unsigned high, unsigned se, char mode, int ndigit) {
  long double v = from_words(low, high, se);
  int decpt = -99999, sign = -1;
  char buf[128];
  const char *r;
  if (mode == 'g') {
    r = _gcvtl(v, ndigit, buf);
  } else {
    r = mode == 'e' ? _abi_ecvtl(v, ndigit, &decpt, &sign) : _abi_fcvtl(v, ndigit, &decpt, &sign);
  }
  printf("{0x%08xu, 0x%08xu, 0x%04x, '%c', %d, \"%s\", %d, %d},\n", low, high, se, mode, ndigit, r,
         mode == 'g' ? 0 : decpt, mode == 'g' ? 0 : sign);
}

static unsigned state = 12345;
static unsigned next(void) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

static const int e_digits[] = {0, 1, 6, 17, 20, 21, 23, 27, 28, 29, 35};
static const int f_places[] = {0, 2, 6, 20, 60};
static const int g_digits[] = {1, 6, 20, 28};

static void all_modes(unsigned low, unsigned high, unsigned se) {
  unsigned i;
  for (i = 0; i < sizeof e_digits / sizeof e_digits[0]; i++) row(low, high, se, 'e', e_digits[i]);
  for (i = 0; i < sizeof f_places / sizeof f_places[0]; i++) row(low, high, se, 'f', f_places[i]);
  for (i = 0; i < sizeof g_digits / sizeof g_digits[0]; i++) row(low, high, se, 'g', g_digits[i]);
}

static void some_modes(unsigned low, unsigned high, unsigned se) {
  row(low, high, se, 'e', (int)(next() % 30));
  row(low, high, se, 'f', (int)(next() % 61));
  row(low, high, se, 'g', 1 + (int)(next() % 28));
}

static void table(void) {
  static const unsigned exponents[] = {
      1,     2,     3,     16,    17,    100,   1000,  4000,  8000,  12000, 16000, 16300,
      16382, 16383, 16384, 16385, 16400, 16445, 16446, 16461, 16462, 16463, 16480, 16500,
      17000, 20000, 24000, 28000, 30000, 32000, 32700, 32765, 32766};
  unsigned i;
  /* Powers of two, all-ones and random significands across the range. */
  for (i = 0; i < sizeof exponents / sizeof exponents[0]; i++) {
    all_modes(0, 0x80000000u, exponents[i]);
    some_modes(0xffffffffu, 0xffffffffu, exponents[i] | 0x8000);
    some_modes(next(), next() | 0x80000000u, exponents[i]);
  }
  /* Scales whose low bits set several one-limb powers of 5 or of 2, with
     the smallest and the largest significands. */
  {
    static const int scales[] = {-3, -7, -11, -12, -14, -15, -29, -31, 3, 7, 15, 27, 31};
    for (i = 0; i < sizeof scales / sizeof scales[0]; i++) {
      unsigned se = (unsigned)(16462 + scales[i]);
      some_modes(0, 0x80000000u, se);
      some_modes(0xffffffffu, 0xffffffffu, se);
      some_modes(next(), next() | 0x80000000u, se);
    }
  }
  /* Subnormals: the smallest, single bits, the largest. */
  all_modes(1, 0, 0);
  some_modes(0, 1, 0);
  some_modes(0x12345678u, 0, 0x8000);
  some_modes(0, 0x40000000u, 0);
  some_modes(0xffffffffu, 0x7fffffffu, 0);
  /* Unnormals: the integer bit clear under a nonzero exponent. */
  some_modes(0, 0x40000000u, 16383);
  some_modes(0x9abcdef0u, 0x12345678u, 20000);
  /* Decimal values whose digits sit on rounding edges. */
  {
    static const long double edges[] = {0.5L,   1.5L,     2.5L,   0.125L, 9.5L,
                                        99.5L,  0.99999L, 1e-5L,  1e20L,  1e28L,
                                        1e-28L, 123.456L, 0.007L, 1e-30L, 1.0L / 3};
    for (i = 0; i < sizeof edges / sizeof edges[0]; i++) {
      unsigned w[3];
      memcpy(w, &edges[i], sizeof w);
      all_modes(w[0], w[1], w[2] & 0xffff);
    }
  }
  /* Random exponents and significands. */
  for (i = 0; i < 150; i++) {
    unsigned se = next() % 32767 | (next() & 0x8000);
    some_modes(next(), next() | 0x80000000u, se);
  }
}

static void sweep(long n) {
  long i;
  for (i = 0; i < n; i++) {
    unsigned r = next();
    unsigned se = r & 1 ? next() % 32767 : 16383 - 200 + next() % 400;
    unsigned high = next() | 0x80000000u;
    if ((r & 0xf0) == 0) se = 0, high &= 0x7fffffffu;
    se |= next() & 0x8000;
    row(next(), high, se, "efg"[next() % 3], (int)(next() % 64) - 2);
  }
}

int main(int argc, char **argv) {
  if (argc > 1 && strcmp(argv[1], "table") == 0) {
    table();
  } else if (argc > 2 && strcmp(argv[1], "sweep") == 0) {
    if (argc > 3) state = (unsigned)atol(argv[3]) | 1;
    sweep(atol(argv[2]));
  } else {
    fprintf(stderr, "usage: long_double_rows table | sweep N [SEED]\n");
    return 2;
  }
  return 0;
}
