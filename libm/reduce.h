// Reduction of an argument of sin, cos and tan to [-pi/4, pi/4].
#pragma once

#include "constants.h"
#include "x87.h"

namespace m {

struct Reduced {
  long double r;  // x - n * pi/2, |r| <= pi/4 (a little more at most)
  int quadrant;   // n mod 4
};

// For |x| >= 2^30 (Payne and Hanek, in reduce.cpp).
Reduced reduce_large(double ax) __attribute__((visibility("hidden")));

// For finite x. Below 2^30 the multiple n = round(x * 2/pi) is taken off
// in three parts (Cody and Waite): x - n*p1 and n*p2 are exact, so the
// result keeps its full extended precision however close x lies to a
// multiple of pi/2.
inline Reduced reduce_half_pi(double x) {
  constexpr long double two_over_pi = 2 / k::pi;
  double ax = __builtin_fabs(x);
  Reduced out;
  if (ax < 1073741824.0) {
    long double n = x87::round(ax * two_over_pi);
    long double r = ax - n * k::half_pi_1;
    r -= n * k::half_pi_2;
    r -= n * k::half_pi_3;
    out = {r, x87::to_int(n) & 3};
  } else {
    out = reduce_large(ax);
  }
  if (x < 0) out = {-out.r, (4 - out.quadrant) & 3};
  return out;
}

}  // namespace m
