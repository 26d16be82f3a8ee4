// The power-of-ten tables of the double conversions: 70-bit constants in
// five 14-bit limbs with a base-2 exponent.
#pragma once

#include "support/types.h"

namespace fp {

using amber::i16;

// (l[0] * 2^-14 + l[1] * 2^-28 + ... + l[4] * 2^-70) * 2^e, l[0] in
// [2^14, 2^15), the other limbs in [0, 2^14).
struct power {
  i16 l[5];
  i16 e;
};
static_assert(sizeof(power) == 12);

inline constexpr int big_entries = 22;     // 10^320, 10^288, ... 10^-352
inline constexpr int little_entries = 32;  // 10^16, 10^15, ... 10^-15

inline constexpr int limb_bits = 14;
inline constexpr amber::u32 limb_mask = (1u << limb_bits) - 1;

}  // namespace fp

namespace fp {
// The exported tables: arrays of entries, wrapped so they can be computed
// as one constant.
struct big_powers {
  power p[big_entries];
};
struct little_powers {
  power p[little_entries];
};
static_assert(sizeof(big_powers) == 12 * big_entries && sizeof(little_powers) == 12 * little_entries);
}  // namespace fp

extern "C" const fp::big_powers _bigpow;
extern "C" const fp::little_powers _litpow;

namespace fp {

// The pair of factors 10^(32k) * 10^r that make 10^a: the big factor is used
// when a lies outside [-15, 16], the little one when a is not a multiple of
// 32. An exponent beyond the tables takes their last entry.
inline const power* big_factor(int a) {
  if (a >= -15 && a <= 16) return nullptr;
  int i = (336 - a) >> 5;  // floor division
  if (i < 0) i = 0;
  if (i >= big_entries) i = big_entries - 1;
  return &_bigpow.p[i];
}
inline const power* little_factor(int a) {
  if ((a & 31) == 0) return nullptr;
  return &_litpow.p[(16 - a) & 31];
}

}  // namespace fp
