// 2^x for pow from a table of 2^(j/64) and a short series: x = n + j/64 + g
// with |g| <= 1/128, where 2^g - 1 needs seven terms, half the series of
// exp_core.h over |g| <= 1/2.
#pragma once

#include "constants.h"
#include "powers.h"
#include "x87.h"

namespace m::exp2t {

inline constexpr int steps = 64;

// e^z for |z| <= 0.35, summed from the small terms up: within an ulp or
// two of extended precision.
constexpr long double exp_small(long double z) {
  long double terms[24]{};
  terms[0] = 1;
  for (int k = 1; k < 24; ++k) terms[k] = terms[k - 1] * z / k;
  long double sum = 0;
  for (int k = 23; k >= 0; --k) sum += terms[k];
  return sum;
}

struct Table {
  long double power[steps];  // 2^(j/64)
  double c[6];               // (ln 2)^k / k! for k = 2..7
};

inline constexpr Table table = [] {
  Table t{};
  // 2^(j/64) = e^(j ln2 / 64), and 2 e^((j - 64) ln2 / 64) for the upper
  // half, so that |z| <= ln2 / 2.
  for (int j = 0; j < steps; ++j)
    t.power[j] = j <= steps / 2 ? exp_small(j * k::ln2 / steps)
                                : 2 * exp_small((j - steps) * k::ln2 / steps);
  long double c = k::ln2;
  for (int n = 2; n <= 7; ++n) {
    c = c * k::ln2 / n;
    t.c[n - 2] = static_cast<double>(c);
  }
  return t;
}();

static_assert(table.power[0] == 1 && table.power[32] > 1.41421356237309504L &&
              table.power[32] < 1.41421356237309505L);

// 2^(whole + f) for an integral |whole| < 2200 and |f| < 2.
inline long double exp2(long double whole, long double f) {
  constexpr int shift = 6;
  static_assert(1 << shift == steps);
  long double j = x87::round(f * steps);
  long double g = f - j * (1.0L / steps);  // exact, |g| <= 1/128
  int n = x87::to_int(whole * steps + j);  // whole * 64 + j
  // 2^g - 1 = g ln2 + g^2 c[0] + ... + g^7 c[5], by Estrin's scheme.
  const double* c = table.c;
  long double g2 = g * g, g4 = g2 * g2;
  long double q = g * (k::ln2 + g * c[0]) +
                  g2 * g * ((c[1] + g * c[2]) + g2 * (c[3] + g * c[4]) + g4 * c[5]);
  long double t = table.power[n & (steps - 1)];
  return (t + t * q) * pow2(n >> shift);
}

}  // namespace m::exp2t
