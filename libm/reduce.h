// Reduction of an argument of sin, cos and tan to [-pi/4, pi/4].
#pragma once

namespace m {

struct Reduced {
  long double r;  // x - n * pi/2, |r| <= pi/4 (a little more at most)
  int quadrant;   // n mod 4
};

// For finite x.
Reduced reduce_half_pi(double x) __attribute__((visibility("hidden")));

}  // namespace m
