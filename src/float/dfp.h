// The decimal floating-point record of the long double engine: 28 decimal
// digits and the decimal exponent of the lowest one. The digits are held in
// four limbs of eight, least significant first, the top limb holding the
// top four, so that a product takes sixteen word multiplications; the
// record's four-digit groups are the halves of the limbs.
#pragma once

#include "support/types.h"

namespace fp {

struct dfp {
  amber::i32 exp;
  amber::u32 limb[4];
};
static_assert(sizeof(dfp) == 20 && __builtin_offsetof(dfp, limb) == 4);

inline constexpr int dfp_limbs = 4;
inline constexpr int dfp_digits = 28;
inline constexpr amber::u32 limb_base = 100000000;
inline constexpr amber::u32 group_base = 10000;

// The 80-bit integer significand * 2^16, exactly, with exponent 0.
void dfp_load(dfp& d, amber::u32 high, amber::u32 low);
void dfp_adddigs(dfp& d, unsigned v);
void dfp_mul3(const dfp& a, const dfp& b, dfp& c);
void dfp_exp(dfp& d, int factor, int n);
void dfp_round(dfp& d, int f);

// The number of zero digits above the first significant one.
int leading_zeros(const dfp& d);

// The first count of the 28 digits, leading zeros included, into out: whole
// limbs, so up to out[27].
void dfp_print(const dfp& d, char* out, int count);

}  // namespace fp
