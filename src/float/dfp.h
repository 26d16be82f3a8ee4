// The decimal floating-point record of the long double engine: 28 decimal
// digits in seven groups of four, least significant group first, and a
// decimal exponent of the lowest digit.
#pragma once

#include "support/types.h"

namespace fp {

struct dfp {
  amber::i32 exp;
  amber::u16 digs[7];
};
static_assert(sizeof(dfp) == 20 && __builtin_offsetof(dfp, digs) == 4);

inline constexpr int dfp_groups = 7;
inline constexpr int dfp_digits = 28;
inline constexpr unsigned group_base = 10000;

void dfp_init(dfp& d);
void dfp_adddigs(dfp& d, unsigned v);
void dfp_mul3(const dfp& a, const dfp& b, dfp& c);
void dfp_exp(dfp& d, int factor, int n);
void dfp_round(dfp& d, int f);

// The number of zero digits above the first significant one.
int leading_zeros(const dfp& d);

}  // namespace fp
