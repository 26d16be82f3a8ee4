// e^x and e^x - 1 in extended precision, shared by exp and the hyperbolic
// functions. x is reduced by n ln 2 (ln 2 in a 32-bit and a
// 64-bit part, so x - n*ln2_hi is exact), e^r - 1 comes from its series
// and 2^n from the table of powers. The extended exponent range
// holds every result of a double argument, so nothing overflows before the
// final rounding.
#pragma once

#include "constants.h"
#include "powers.h"
#include "series.h"
#include "x87.h"

namespace m {

// e^x for |x| < 1500 (the results stay inside the table of powers).
inline long double exp_ext(long double x) {
  long double n = x87::round(x * k::log2e);
  long double r = (x - n * k::ln2_hi) - n * k::ln2_lo;
  return (series::expm1(r) + 1) * pow2(x87::to_int(n));
}

// e^x - 1, accurate near 0: the series directly while |x| <= 0.35; beyond,
// e^x - 1 loses less than two bits of e^x's 64.
inline long double expm1_ext(long double x) {
  if (x <= 0.35L && x >= -0.35L) return series::expm1(x);
  return exp_ext(x) - 1;
}

}  // namespace m
