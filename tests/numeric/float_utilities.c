// build-flags: -fno-builtin
/* frexp, ldexp, modf, scalb, logb, nextafter and the NaN tests: results by
   bit pattern, exponents and errno, including the overflow value of the
   traditional mode (_lib_version 0). */
#include "harness.h"
#include <errno.h>
#include <math.h>

// Checks floating-point utilities by comparing bit patterns, so that 0.0 and -0.0 differ and NaN
// payloads count. Tables drive frexp, ldexp and the NaN tests; the other functions are called one
// by one. These calls share errno, which keeps an error until it is cleared, so the resets between
// checks must stay where they are.
extern const int _lib_version;

typedef unsigned long long bits;

static bits bits_of(double x) {
  union { double d; bits b; } u;
  u.d = x;
  return u.b;
}
static double from_bits(bits b) {
  union { double d; bits b; } u;
  u.b = b;
  return u.d;
}

#define CHECK_BITS(expected, actual) CHECK_INT((long long)bits_of(expected), (long long)bits_of(actual))

static const double smallest_subnormal = 4.9406564584124654e-324;
static const double largest = 1.7976931348623157e+308;
static const double smallest_normal = 2.2250738585072014e-308;
static const double flt_max = 3.4028234663852886e+38;

struct frexp_case {
  double value, fraction;
  int exp;
};

// Each value equals fraction * 2^exp with the fraction's magnitude in [0.5, 1), except that zero
// gives 0 and 0. For example, -3.0 is -0.75 * 2^2, and the smallest subnormal, 2^-1074, is 0.5 *
// 2^-1073.
static const struct frexp_case frexp_cases[] = {
  {8.0, 0.5, 4},    {-0.75, -0.75, 0}, {0.0, 0.0, 0},     {1.0, 0.5, 1},
  {-3.0, -0.75, 2}, {0.1, 0.8, -3},    {4.9406564584124654e-324, 0.5, -1073},
  {1.7976931348623157e+308, 0.99999999999999989, 1024},
  {2.2250738585072014e-308, 0.5, -1021},
};

struct ldexp_case {
  double value;
  int exp;
  double result;
  int error;  /* 0: errno untouched */
};

int main(void) {
  unsigned i;
  double ip;
  int e;

  CHECK_INT(0, _lib_version);
  for (i = 0; i < sizeof frexp_cases / sizeof frexp_cases[0]; i++) {
    // A zero value must store exponent 0; starting from 99 tells that apart from storing nothing.
    e = 99;
    CHECK_BITS(frexp_cases[i].fraction, frexp(frexp_cases[i].value, &e));
    CHECK_INT(frexp_cases[i].exp, e);
  }
  e = 99;
  CHECK_BITS(from_bits(0x8000000000000000ULL), frexp(from_bits(0x8000000000000000ULL), &e));
  CHECK_INT(0, e);

  {
    // Overflow is expected to give the largest float with the value's sign, not infinity, while
    // underflow gives +0.0 even for -1.0. 1.5 * 2^-1074 lies halfway between one and two subnormal
    // units and rounds to the even two, without an error. The table cannot be static, because C
    // does not accept const objects such as flt_max in a static initializer.
    const struct ldexp_case cases[] = {
      {1.0, 1024, flt_max, ERANGE},
      {-1.0, 1024, -flt_max, ERANGE},
      {1.0, 1023, 8.9884656743115795e+307, 0},
      {1.0, -1074, smallest_subnormal, 0},
      {1.0, -1075, 0.0, ERANGE},
      {-1.0, -1075, 0.0, ERANGE},
      {-3.0, 0, -3.0, 0},
      {0.0, 5000, 0.0, 0},
      {3.0, 2, 12.0, 0},
      {smallest_subnormal, 2000, 5.67251933470834e+278, 0},
      {1.0, 2147483647, flt_max, ERANGE},
      {1.0, -2147483647 - 1, 0.0, ERANGE},
      {1.5, -1074, 2 * smallest_subnormal, 0},
    };
    for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
      errno = 0;
      // The call is made once and its result kept, so the errno checked below belongs to it.
      double r = ldexp(cases[i].value, cases[i].exp);
      CHECK_BITS(cases[i].result, r);
      CHECK_INT(cases[i].error, errno);
    }
  }
  CHECK(isnand(ldexp(from_bits(0x7ff8000000000000ULL), 3)));
  CHECK_BITS(from_bits(0x7ff0000000000000ULL), ldexp(from_bits(0x7ff0000000000000ULL), 3));

  /* modf */
  CHECK_BITS(-0.75, modf(-3.75, &ip));
  CHECK_BITS(-3.0, ip);
  CHECK_BITS(0.5, modf(2.5, &ip));
  CHECK_BITS(2.0, ip);
  CHECK_BITS(0.0, modf(1e300, &ip));
  CHECK_BITS(1e300, ip);
  CHECK_BITS(-0.5, modf(-0.5, &ip));
  // The integral part of -0.5 is zero but keeps the minus sign.
  CHECK_BITS(-0.0, ip);
  // This is 2^52 - 0.5, the largest double that still has a fractional part.
  CHECK_BITS(0.5, modf(4503599627370495.5, &ip));
  CHECK_BITS(4503599627370495.0, ip);
  // An infinity has no fraction: the result is +0.0 even for a negative one, and the infinity goes
  // to ip.
  CHECK_BITS(0.0, modf(from_bits(0xfff0000000000000ULL), &ip));
  CHECK_BITS(from_bits(0xfff0000000000000ULL), ip);
  CHECK(isnand(modf(from_bits(0x7ff8000000000000ULL), &ip)) && isnand(ip));
  CHECK_BITS(0.99999999999999989, _modf(0.99999999999999989, &ip));
  CHECK_BITS(0.0, ip);

  /* scalb */
  errno = 0;
  CHECK_BITS(8.0, scalb(1.0, 3.0));
  CHECK_INT(0, errno);
  // The count is truncated toward zero: -2.9 acts as -2, and 3.0 / 4 is 0.75.
  CHECK_BITS(0.75, scalb(3.0, -2.9));
  CHECK_BITS(flt_max, scalb(1.0, 3e9));
  CHECK_INT(ERANGE, errno);
  errno = 0;
  CHECK_BITS(-flt_max, scalb(-1.0, 3e9));
  CHECK_INT(ERANGE, errno);
  errno = 0;
  // 3e9 does not fit an int. With a zero value such a count gives a quiet NaN, whereas a small
  // count leaves zero as it is, sign included.
  CHECK_INT((long long)0x7ff8000000000000LL, (long long)bits_of(scalb(0.0, 3e9)));
  CHECK_INT(ERANGE, errno);
  errno = 0;
  CHECK_BITS(0.0, scalb(5.0, -3e9));
  CHECK_INT(ERANGE, errno);
  errno = 0;
  // A NaN count gives the same result as a hugely negative one: zero and ERANGE.
  CHECK_BITS(0.0, scalb(5.0, from_bits(0x7ff8000000000000ULL)));
  CHECK_INT(ERANGE, errno);
  errno = 0;
  CHECK_BITS(-0.0, scalb(-0.0, 5.0));
  CHECK_BITS(5.0, _scalb(5.0, 0.0));
  CHECK_INT(0, errno);

  /* logb */
  errno = 0;
  CHECK_BITS(3.0, logb(8.0));
  CHECK_BITS(-1.0, logb(0.75));
  // Subnormals report the minimum normal exponent, -1022, rather than their true one, -1074.
  CHECK_BITS(-1022.0, logb(smallest_subnormal));
  CHECK_BITS(1023.0, logb(-largest));
  CHECK_INT(0, errno);
  CHECK_BITS(from_bits(0xfff0000000000000ULL), logb(0.0));
  CHECK_INT(EDOM, errno);
  errno = 0;
  CHECK_BITS(from_bits(0xfff0000000000000ULL), _logb(-0.0));
  CHECK_INT(EDOM, errno);
  errno = 0;
  CHECK_BITS(from_bits(0x7ff0000000000000ULL), logb(from_bits(0xfff0000000000000ULL)));
  CHECK_INT(EDOM, errno);
  errno = 0;
  // The sign bit of the NaN is cleared and its payload, 1, is kept.
  CHECK_BITS(from_bits(0x7ff8000000000001ULL), logb(from_bits(0xfff8000000000001ULL)));
  CHECK_INT(EDOM, errno);

  /* nextafter */
  errno = 0;
  CHECK_BITS(1.0000000000000002, nextafter(1.0, 2.0));
  CHECK_BITS(0.99999999999999989, nextafter(1.0, 0.0));
  CHECK_BITS(-1.0000000000000002, nextafter(-1.0, -2.0));
  CHECK_BITS(-0.99999999999999989, nextafter(-1.0, 5.0));
  CHECK_BITS(2.0, nextafter(2.0, 2.0));
  CHECK_INT(0, errno);
  CHECK_BITS(from_bits(0x7ff0000000000000ULL), nextafter(largest, from_bits(0x7ff0000000000000ULL)));
  CHECK_INT(ERANGE, errno);
  errno = 0;
  // The neighbour would be subnormal, but zero with ERANGE is expected. The next checks want the
  // same for a negative start, which keeps its sign, and for a step up from zero.
  CHECK_BITS(0.0, nextafter(smallest_normal, 0.0));
  CHECK_INT(ERANGE, errno);
  errno = 0;
  CHECK_BITS(-0.0, nextafter(-smallest_normal, 0.0));
  CHECK_INT(ERANGE, errno);
  errno = 0;
  CHECK_BITS(0.0, nextafter(0.0, 1.0));
  CHECK_INT(ERANGE, errno);
  errno = 0;
  // An infinite start is returned unchanged with EDOM instead of stepping down to the largest
  // finite double.
  CHECK_BITS(from_bits(0x7ff0000000000000ULL), _nextafter(from_bits(0x7ff0000000000000ULL), 0.0));
  CHECK_INT(EDOM, errno);
  errno = 0;
  CHECK(isnand(nextafter(1.0, from_bits(0x7ff8000000000000ULL))));
  CHECK_INT(EDOM, errno);

  /* The NaN tests. */
  {
    const bits nans[] = {0x7ff8000000000000ULL, 0x7ff0000000000001ULL,
                         0xfff8000000000000ULL, 0x7fffffffffffffffULL};
    // Both infinities have the NaN exponent but no fraction bits; the last entry has all fraction
    // bits but a zero exponent.
    const bits others[] = {0x7ff0000000000000ULL, 0xfff0000000000000ULL, 0,
                           0x3ff0000000000000ULL, 0x000fffffffffffffULL};
    for (i = 0; i < 4; i++) {
      CHECK_INT(1, isnand(from_bits(nans[i])));
      CHECK_INT(1, _isnand(from_bits(nans[i])));
      CHECK_INT(1, isnan(from_bits(nans[i])));
      CHECK_INT(1, _isnan(from_bits(nans[i])));
    }
    for (i = 0; i < 5; i++) CHECK_INT(0, isnand(from_bits(others[i])));
  }
  {
    // low and high form the 64-bit significand and se holds sign and exponent. With exponent
    // 0x7fff only the significand 0x80000000:0 is an infinity; even an all-zero significand,
    // lacking the integer bit, must count as a NaN.
    struct ld_case { unsigned low, high; unsigned short se; int nan; };
    static const struct ld_case cases[] = {
      {0, 0x80000000u, 0x7fff, 0}, {0, 0x80000000u, 0xffff, 0},
      {0x80000000u, 0x80000000u, 0x7fff, 1}, {0, 0xc0000000u, 0x7fff, 1},
      {0, 0, 0x7fff, 1}, {1, 0, 0xffff, 1}, {0, 0x80000000u, 0x3fff, 0},
      {0, 0, 0, 0},
    };
    for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
      union { long double x; struct { unsigned low, high; unsigned short se, pad; } w; } u;
      u.w.low = cases[i].low;
      u.w.high = cases[i].high;
      u.w.se = cases[i].se;
      u.w.pad = 0;
      CHECK_INT(cases[i].nan, isnanl(u.x));
      CHECK_INT(cases[i].nan, _isnanl(u.x));
    }
  }
  return test_end();
}
