// The constants of argument reduction, derived at compile time.
#pragma once

#include "bignum.h"

namespace m::k {

inline constexpr int words = 42;  // 1312 fraction bits
inline constexpr big::Fixed<words> pi_fixed = big::pi<words>();
inline constexpr big::Fixed<words> ln2_fixed = big::ln2<words>();

// pi/2 in three parts: 32 bits, 32 bits and a rounded 64; k * part1 and
// k * part2 are exact for k below 2^32.
inline constexpr long double half_pi_1 = big::piece(pi_fixed, 1, 32, false) / 2;
inline constexpr long double half_pi_2 = big::piece(pi_fixed, -31, 32, false) / 2;
inline constexpr long double half_pi_3 = big::piece(pi_fixed, -63, 64, true) / 2;
inline constexpr long double half_pi = big::piece(pi_fixed, 1, 64, true) / 2;
inline constexpr long double pi = big::piece(pi_fixed, 1, 64, true);

// ln 2 in two parts, the first of 32 bits (k * ln2_hi exact for |k| < 2^32).
inline constexpr long double ln2_hi = big::piece(ln2_fixed, -1, 32, false);
inline constexpr long double ln2_lo = big::piece(ln2_fixed, -33, 64, true);
inline constexpr long double ln2 = big::piece(ln2_fixed, -1, 64, true);
inline constexpr long double log2e = 1 / ln2;

// log10(2) = ln 2 / ln 10, for log10 through the base-2 logarithm.
inline constexpr auto log10_2_bits =
    big::divide<words, 3>(ln2_fixed, big::ln10<words>());
inline constexpr long double log10_2 = [] {
  big::Fixed<4> f;
  for (int i = 0; i < 3; ++i) f.w[i + 1] = log10_2_bits.w[i];
  return big::piece(f, -2, 64, true);  // log10(2) = 0.30...: top bit 2^-2
}();

// The fraction bits of 2/pi, most significant first: enough for the
// reduction of the largest double (2^1024) with room for 192 bits below.
inline constexpr int two_over_pi_words = 40;
inline constexpr auto two_over_pi =
    big::divide<words, two_over_pi_words>(big::integer<words>(2), pi_fixed);

// Checks against values every x87 knows (fldpi, fldln2 round to nearest).
static_assert(pi == 3.14159265358979323851281L);
static_assert(ln2 == 0.693147180559945309428690L);
static_assert(half_pi_1 + half_pi_2 + half_pi_3 - half_pi < 1e-37L &&
              half_pi - (half_pi_1 + half_pi_2 + half_pi_3) < 1e-37L);
static_assert(two_over_pi.w[0] == 0xa2f9836eu);
static_assert(log10_2 == 0.30102999566398119521373889472449L);

}  // namespace m::k
