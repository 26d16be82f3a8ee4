// Domain and range errors: errno set as C89 says, and the results.
#pragma once

#include <errno.h>

#include "support/types.h"

extern "C" const double __huge_val;

namespace m {

inline constexpr int edom = EDOM, erange = ERANGE;

inline double domain_error(double result) {
  errno = edom;
  return result;
}
inline double range_error(double result) {
  errno = erange;
  return result;
}
inline double nan() { return __builtin_nan(""); }
inline double huge(bool negative = false) { return negative ? -__huge_val : __huge_val; }

inline amber::u64 bits(double x) { return amber::bit_cast<amber::u64>(x); }
inline double from_bits(amber::u64 b) { return amber::bit_cast<double>(b); }
// The biased exponent field.
inline int exponent_field(double x) { return static_cast<int>((bits(x) >> 52) & 0x7ff); }
inline bool is_nan(double x) { return x != x; }
inline bool is_inf(double x) { return (bits(x) << 1) == 0xffe0000000000000ull; }
inline bool finite(double x) { return exponent_field(x) != 0x7ff; }

// A long double result whose exact value is not 0, rounded to double:
// ERANGE and HUGE_VAL when it overflows, ERANGE when it is below the
// smallest normal double (the value is then the rounded tiny result,
// possibly 0).
inline double finish(long double v) {
  constexpr long double dbl_max = 0x1.fffffffffffffp+1023, dbl_min = 0x1p-1022;
  double d = static_cast<double>(v);
  long double a = v < 0 ? -v : v;
  if (__builtin_expect(a >= dbl_min && a <= dbl_max, true)) return d;
  // Overflow only when the rounding went to infinity.
  if (a > dbl_max && !finite(d)) return range_error(d);
  if (a < dbl_min) errno = erange;
  return d;
}

}  // namespace m
