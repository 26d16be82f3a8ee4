// build-flags: -fno-builtin
// memcheck: skip (valgrind computes x87 long doubles in double precision)
/* strtod, atof and strtold: the documented results by bit pattern, the end
   pointer, errno, the traditional-mode behaviours of _lib_version 0, a
   locale decimal point, and bad input (long digit runs, huge exponents). */
#include "harness.h"
#include <errno.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>

typedef unsigned long long bits;
static bits bits_of(double x) {
  union { double d; bits b; } u;
  u.d = x;
  return u.b;
}

struct strtod_case {
  const char *text;
  bits result;
  int end;   /* bytes converted */
  int error; /* errno afterwards, 0 when untouched */
};

#define FLT_MAX_BITS 0x47efffffe0000000ull
static const struct strtod_case cases[] = {
  {"  -1.5e3x", 0xc097700000000000ull, 8, 0},
  {"1.", 0x3ff0000000000000ull, 2, 0},
  {".5", 0x3fe0000000000000ull, 2, 0},
  {".", 0, 0, 0},
  {"-", 0, 0, 0},
  {"", 0, 0, 0},
  {"  +", 0, 0, 0},
  {"1e", 0x3ff0000000000000ull, 1, 0},
  {"1e+", 0x3ff0000000000000ull, 1, 0},
  {"1.e2", 0x4059000000000000ull, 4, 0},
  {"1e 5", 0x40f86a0000000000ull, 4, 0}, /* traditional mode */
  {"1e309", FLT_MAX_BITS, 5, 34},         /* traditional overflow value */
  {"-1e400", 0x8000000000000000ull | FLT_MAX_BITS, 6, 34},
  {"1e-400", 0, 6, 34},
  {"-1e-400", 0, 7, 34},
  {"4.9e-324", 1, 8, 0},
  {"2.4703282292062328e-324", 1, 23, 0},
  {"1e-330", 0, 6, 34},
  {"2.2250738585072014e-308", 0x0010000000000000ull, 23, 0},
  {"1e-310", 0x000012688b70e62bull, 6, 0},
  /* subnormal powers of two, whose W lies just below 2^58: not doubled */
  {"1.11253692925360069e-308", 0x0008000000000000ull, 24, 0},
  {"-5.5626846462680034e-309", 0x8004000000000000ull, 24, 0},
  {"6.9533558078350043e-310", 0x0000800000000000ull, 23, 0},
  {"2.2250738585072011e-308", 0x000fffffffffffffull, 23, 0},
  {"0e400", 0, 5, 0},
  {"0", 0, 1, 0},
  {"-0", 0, 2, 0},
  {"0.000", 0, 5, 0},
  {"12345678901234567890123", 0x4484ea15b273b38aull, 23, 0},
  {"1234567890123456789", 0x43b12210f47de981ull, 19, 0}, /* the same digits */
  {"9007199254740993", 0x4340000000000001ull, 16, 0},
  {"1e23", 0x44b52d02c7e14af7ull, 4, 0},
  {"0.1", 0x3fb999999999999aull, 3, 0},
  {"123.456", 0x405edd2f1a9fbe77ull, 7, 0},
  {"1.7976931348623157e308", 0x7fefffffffffffffull, 22, 0},
  /* the significand rounds up to 2^53: renormalised, then overflow */
  {"1.7976931348623159e308", FLT_MAX_BITS, 22, 34},
  {"0x1p3", 0, 1, 0},
  {"inf", 0, 0, 0},
  {"1e99999999999999999999", FLT_MAX_BITS, 22, 34},
  {"1e-99999999999999999999", 0, 23, 34},
};

static char long_text[1000100];

int main(void) {
  unsigned i;
  char *end;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    const struct strtod_case *c = &cases[i];
    test_case(c->text);
    errno = 0;
    end = (char *)1;
    CHECK_INT(c->result, bits_of(strtod(c->text, &end)));
    CHECK_INT(c->end, end - c->text);
    CHECK_INT(c->error, errno);
    CHECK_INT(c->end ? c->result : 0, bits_of(atof(c->text)));
    CHECK_INT(c->result, bits_of(strtod(c->text, NULL)));
  }
  test_case(0);

  /* A locale whose decimal point is ','. */
  _numeric[0] = ',';
  CHECK_INT(bits_of(3.25), bits_of(strtod("3,25", &end)));
  CHECK_INT(bits_of(3.0), bits_of(strtod("3.25", &end)));
  CHECK_INT('.', *end);
  CHECK(strtold("3,25", &end) == 3.25L);
  _numeric[0] = '.';

  /* A million digits: the first 19 count, the rest only scale. */
  long_text[0] = '1';
  memset(long_text + 1, '7', 999999);
  errno = 0;
  CHECK_INT(FLT_MAX_BITS, bits_of(strtod(long_text, &end)));
  CHECK_INT(1000000, end - long_text);
  CHECK_INT(34, errno);
  memcpy(long_text, "0.", 2);
  memset(long_text + 2, '0', 999990);
  memcpy(long_text + 999992, "125e999990", 11);
  /* strtod's exponent stops growing at 10239, so this is an underflow;
     strtold's reaches 999990. */
  errno = 0;
  CHECK_INT(0, bits_of(strtod(long_text, &end)));
  CHECK_INT(34, errno);
  CHECK_INT(1000002, end - long_text);
  CHECK(strtold(long_text, &end) == 0.125L);
  CHECK_INT(1000002, end - long_text);
  memset(long_text, '9', 1000000);
  long_text[1000000] = 0;
  CHECK(strtold(long_text, &end) == __builtin_huge_vall());
  memcpy(long_text, "0.", 2);
  CHECK(strtold(long_text, &end) < 1.000000001L);
  CHECK(strtold(long_text, &end) > 0.999999999L);

  /* strtold */
  CHECK(strtold("1e", &end) == 1.0L);
  CHECK_STR("", end);
  CHECK(strtold("1e-", &end) == 1.0L);
  CHECK_STR("", end);
  errno = 0;
  CHECK(strtold("1e5000", &end) == __builtin_huge_vall());
  CHECK_INT(0, errno);
  CHECK(strtold("0.000001", NULL) == 1e-6L);
  CHECK(strtold("-2.5x", &end) == -2.5L);
  CHECK_STR("x", end);
  CHECK(strtold("  .", &end) == 0.0L);
  CHECK_STR("  .", end);
  CHECK(strtold("0", &end) == 0.0L);
  CHECK_STR("", end);
  CHECK(strtold("1e-5000", NULL) == 0.0L);
  CHECK(strtold("1e4932", NULL) > 9.9e4931L);
  {
    long double v = strtold("123456789012345678901234567890", NULL);
    CHECK(v > 1.2345678901234567e29L && v < 1.2345678901234568e29L);
  }
  errno = 0;
  CHECK(strtold("-1e999836161", &end) == -__builtin_huge_vall());
  CHECK_INT(34, errno);
  CHECK_STR("", end);
  errno = 0;
  {
    const char *t = "1e-999836170";
    CHECK(strtold(t, &end) == 0.0L);
    CHECK_INT(34, errno);
    CHECK(end == t);
  }
  errno = 0;
  CHECK(strtold("1e-999836000", NULL) == 0.0L);
  CHECK(strtold("1e999836000", NULL) == __builtin_huge_vall());
  CHECK_INT(0, errno);
  return test_end();
}
