// Taylor series of sin, cos and e^x - 1, evaluated in extended precision on
// the reduced ranges where a few terms reach 2^-66 of the result; the x87
// instructions for these functions take longer than the polynomials.
#pragma once

namespace m::series {

// 1/n!, with alternating signs when `alternate`, for n = first, first+2, ...
template <int Count> struct Coefficients {
  long double c[Count];
};

template <int Count>
constexpr Coefficients<Count> inverse_factorials(int first, int step, bool alternate) {
  Coefficients<Count> out{};
  long double f = 1;  // n!
  int n = 1;
  for (int k = 0; k < Count; ++k) {
    int want = first + k * step;
    while (n < want) f *= ++n;
    if (want == 0) f = 1;
    long double v = 1 / f;
    out.c[k] = alternate && (k % 2) ? -v : v;
  }
  return out;
}

// sin r = r - r^3/3! + ... + r^17/17!: for |r| <= pi/4 the next term is
// below 2^-71 of the result.
inline constexpr auto sin_c = inverse_factorials<9>(1, 2, true);
// cos r = 1 - r^2/2! + ... + r^18/18!: the next term is below 2^-68.
inline constexpr auto cos_c = inverse_factorials<10>(0, 2, true);
// e^r - 1 = r + r^2/2! + ... + r^15/15! for |r| <= 0.35 (ln2/2 and the
// rounding of the reduction): the next term is below 2^-68 of the result.
inline constexpr auto exp_c = inverse_factorials<14>(2, 1, false);

// From r^6/6! on, the terms of e^r - 1 are below 2^-13 of the sum and need
// only a double's 53 bits of their coefficients; doubles load faster.
inline constexpr int exp_extended = 4;
inline constexpr auto exp_tail = [] {
  struct {
    double c[14 - exp_extended];
  } t{};
  for (int k = exp_extended; k < 14; ++k) t.c[k - exp_extended] = static_cast<double>(exp_c.c[k]);
  return t;
}();

static_assert(sin_c.c[1] == -1.0L / 6 && cos_c.c[2] == 1.0L / 24 && exp_c.c[3] == 1.0L / 120);

// The polynomials in z = r^2 are summed in pieces that do not wait on each
// other (Estrin's scheme), which shortens the chain of dependent x87
// operations that bounds the time.
inline long double sin(long double r) {
  const auto& c = sin_c.c;
  long double z = r * r, z2 = z * z, z4 = z2 * z2;
  long double lo = (c[1] + z * c[2]) + z2 * (c[3] + z * c[4]);
  long double hi = (c[5] + z * c[6]) + z2 * (c[7] + z * c[8]);
  return r + r * z * (lo + z4 * hi);
}

inline long double cos(long double r) {
  const auto& c = cos_c.c;
  long double z = r * r, z2 = z * z, z4 = z2 * z2;
  long double lo = (c[1] + z * c[2]) + z2 * (c[3] + z * c[4]);
  long double hi = (c[5] + z * c[6]) + z2 * (c[7] + z * c[8]) + z4 * c[9];
  return 1 + z * (lo + z4 * hi);
}

inline long double expm1(long double r) {
  const auto& c = exp_c.c;
  const auto& d = exp_tail.c;  // d[k] = c[k + 4]
  long double r2 = r * r, r4 = r2 * r2, r8 = r4 * r4;
  long double p01 = (c[0] + r * c[1]) + r2 * (c[2] + r * c[3]);
  long double p23 = (d[0] + r * d[1]) + r2 * (d[2] + r * d[3]);
  long double p45 = (d[4] + r * d[5]) + r2 * (d[6] + r * d[7]);
  long double p6 = d[8] + r * d[9];
  long double q = (p01 + r4 * p23) + r8 * (p45 + r4 * p6);
  return r + r2 * q;
}

}  // namespace m::series
