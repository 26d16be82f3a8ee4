// e^x and e^x - 1 in extended precision, shared by exp, pow and the
// hyperbolic functions. x is reduced by n ln 2 (ln 2 in a 32-bit and a
// 64-bit part, so x - n*ln2_hi is exact), 2^(r log2 e) - 1 comes from
// f2xm1, and 2^n from the table of powers. The extended exponent range
// holds every result of a double argument, so nothing overflows before the
// final rounding.
#pragma once

#include "constants.h"
#include "powers.h"
#include "x87.h"

namespace m {

// e^x for |x| < 1500 (the results stay inside the table of powers).
inline long double exp_ext(long double x) {
  long double n = x87::round(x * k::log2e);
  long double r = (x - n * k::ln2_hi) - n * k::ln2_lo;
  return (x87::exp2m1(r * k::log2e) + 1) * pow2(x87::to_int(n));
}

// 2^f for |f| <= 1.
inline long double exp2_ext(long double f) { return x87::exp2m1(f) + 1; }

// e^x - 1, accurate near 0: f2xm1 directly while |x log2 e| <= 1.
inline long double expm1_ext(long double x) {
  long double t = x * k::log2e;
  if (t <= 1 && t >= -1) return x87::exp2m1(t);
  return exp_ext(x) - 1;
}

}  // namespace m
