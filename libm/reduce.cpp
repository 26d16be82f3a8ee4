// Reduction modulo pi/2 of large arguments (Payne and Hanek): x = M * 2^E
// is multiplied in integers by the 192 bits of 2/pi that matter at E;
// higher bits give multiples of 4, lower ones less than 2^-137 of the
// result, below the 2^-61 that the closest double comes to a multiple of
// pi/2.
#include "reduce.h"

#include "constants.h"
#include "powers.h"
#include "status.h"
#include "x87.h"

namespace m {
namespace {

using amber::u32;
using amber::u64;

constexpr int table_bits = k::two_over_pi_words * 32;

// The 32 bits of 2/pi from the bit of value 2^-first on; bits outside the
// table's fraction (first < 1: the integer part) are 0.
u32 window(int first) {
  int pos = first - 1;  // index of the first bit in the fraction table
  if (pos >= 0 && pos + 64 <= table_bits) {
    int w = pos / 32, s = pos % 32;
    u32 hi = k::two_over_pi.w[w];
    return s ? (hi << s) | (k::two_over_pi.w[w + 1] >> (32 - s)) : hi;
  }
  u32 v = 0;
  for (int i = 0; i < 32; ++i) {
    int at = pos + i;
    u32 bit = at >= 0 && at < table_bits ? (k::two_over_pi.w[at / 32] >> (31 - at % 32)) & 1 : 0;
    v = (v << 1) | bit;
  }
  return v;
}

// With ax = mant * 2^E and G the 192 bits of 2/pi from the bit of value
// 2^-(E-1), ax * 2/pi = mant * G * 2^-190 modulo 4 (the bits above give
// multiples of 4). The product p (8 words, p[0] the most significant)
// holds the quadrant in bits 31-30 of p[2] and the fraction below them.
Reduced payne_hanek(double ax) {
  constexpr int W = 6;
  constexpr int top = 2;  // the word holding the quadrant
  u64 mant = (bits(ax) & 0x000fffffffffffffull) | (u64{1} << 52);
  int E = exponent_field(ax) - 1075;
  u32 g[W];
  for (int i = 0; i < W; ++i) g[i] = window(E - 1 + 32 * i);
  u32 p[W + 2] = {};
  u32 m_lo = static_cast<u32>(mant), m_hi = static_cast<u32>(mant >> 32);
  for (int i = W - 1; i >= 0; --i) {
    // g[i] * m_lo lands on word i + 2, g[i] * m_hi one word up.
    u64 lo = u64{g[i]} * m_lo, hi = u64{g[i]} * m_hi;
    u64 s = u64{p[i + 2]} + static_cast<u32>(lo);
    p[i + 2] = static_cast<u32>(s);
    s = u64{p[i + 1]} + (lo >> 32) + static_cast<u32>(hi) + (s >> 32);
    p[i + 1] = static_cast<u32>(s);
    s = u64{p[i]} + (hi >> 32) + (s >> 32);
    p[i] = static_cast<u32>(s);
    for (int j = i - 1; (s >> 32) && j >= 0; --j) {
      s = u64{p[j]} + 1;
      p[j] = static_cast<u32>(s);
    }
  }
  int quadrant = static_cast<int>(p[top] >> 30);
  p[top] &= 0x3fffffffu;
  // A fraction of 1/2 or more is taken from the next multiple: n + 1 and
  // fraction - 1, whose magnitude is 2^190 - fraction.
  bool negative = (p[top] >> 29) & 1;
  if (negative) {
    quadrant = (quadrant + 1) & 3;
    u64 borrow = 0;
    for (int j = W + 1; j >= top; --j) {
      u64 d = u64{0} - p[j] - borrow;
      p[j] = static_cast<u32>(d);
      borrow = (d >> 32) & 1;
    }
    p[top] &= 0x3fffffffu;
  }
  // The leading 64 bits of the fraction; bit 31 of p[top] has value 2^1.
  int j = top;
  while (j <= W + 1 && p[j] == 0) ++j;
  long double f = 0;
  if (j <= W + 1) {
    int lz = __builtin_clz(p[j]);
    u64 hi = (u64{p[j]} << 32) | (j + 1 <= W + 1 ? p[j + 1] : 0);
    u32 next = j + 2 <= W + 1 ? p[j + 2] : 0;
    u64 m64 = lz ? (hi << lz) | (next >> (32 - lz)) : hi;
    int top_power = 1 - 32 * (j - top) - lz;  // the value of m64's bit 63
    f = static_cast<long double>(m64) * pow2(top_power - 63);
  }
  long double r = f * k::half_pi;
  return {negative ? -r : r, quadrant};
}

}  // namespace

Reduced reduce_large(double ax) { return payne_hanek(ax); }

}  // namespace m
