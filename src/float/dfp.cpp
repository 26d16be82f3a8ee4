// The dfp operations and the cached powers 2^(2^k) and 5^(2^k), filled by
// squaring on first use and kept for the life of the process.
#include <stdio.h>

#include "float/dfp.h"
#include "support/digit_pairs.h"

extern "C" int _write(int fd, const void* buf, unsigned n);

namespace fp {
namespace {

using amber::u32;
using amber::u64;

constexpr int cached = 16;
constexpr u32 unit[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The limit of limb i: the top limb holds four digits.
constexpr u32 limb_limit(int i) { return i == dfp_limbs - 1 ? group_base : limb_base; }

struct quotient {
  u32 q, r;
};

// x / d and x % d for x below d * 2^32, in one divide instruction (the
// compiler would call the general 64-bit division).
inline quotient divide(u64 x, u32 d) {
  quotient v;
  asm("divl %[d]" : "=a"(v.q), "=d"(v.r) : "a"(u32(x)), "d"(u32(x >> 32)), [d] "rm"(d));
  return v;
}

// x / 10^8 for x below 2^56, low by at most 2, from the top 32 bits of x
// and a 32-bit reciprocal.
inline u32 quotient_estimate(u64 x) {
  constexpr u32 reciprocal = u32((u64(1) << 56) / limb_base);
  return u32(u64(u32(x >> 24)) * reciprocal >> 32);
}

// v / 10^j for v below 2^27 as (v * scale) >> shift, exact when shift is 27
// bits above the size of 10^j and scale is 2^shift / 10^j rounded up.
struct reciprocal {
  u32 scale;
  int shift;
};
constexpr reciprocal reciprocal_of(int j) {
  int shift = 27;
  while ((u64(1) << (shift - 27)) < unit[j]) ++shift;
  return {u32(((u64(1) << shift) + unit[j] - 1) / unit[j]), shift};
}
constexpr reciprocal by_unit[8] = {reciprocal_of(0), reciprocal_of(1), reciprocal_of(2),
                                   reciprocal_of(3), reciprocal_of(4), reciprocal_of(5),
                                   reciprocal_of(6), reciprocal_of(7)};
static_assert(limb_base < (1u << 27) &&
              (u64(limb_base - 1) * by_unit[7].scale >> by_unit[7].shift) == 9);

inline u32 digit_at(u32 v, int j) {
  return u32(u64(v) * by_unit[j].scale >> by_unit[j].shift) % 10;
}

constexpr dfp from_integer(u64 v) {
  dfp d{0, {}};
  for (int i = 0; i < dfp_limbs; ++i, v /= limb_base) d.limb[i] = u32(v % limb_base);
  return d;
}

struct power_cache {
  dfp entry[cached];
};

// Entry k is factor^(2^k), preset while it fits 64 bits; an entry whose
// lowest limb is 0 is not computed yet.
constexpr power_cache preset(u64 factor, int count) {
  power_cache t{};
  for (int k = 0; k < count; ++k, factor *= factor) t.entry[k] = from_integer(factor);
  return t;
}

power_cache two2n = preset(2, 6);
power_cache five2n = preset(5, 4);

// factor^j for j below 2^bits, bits being the number of leading cached
// entries that fit one limb (5 for 2, up to 65536; 4 for 5, up to 390625).
struct small_powers {
  int bits;
  dfp power[32];
};
constexpr small_powers powers_of(u64 factor, int bits) {
  small_powers t{bits, {}};
  u64 v = 1;
  for (int j = 0; j < (1 << bits); ++j, v *= factor) t.power[j] = from_integer(v);
  return t;
}
constexpr small_powers twos = powers_of(2, 5);
constexpr small_powers fives = powers_of(5, 4);
static_assert(fives.power[15].limb[1] == 305 && fives.power[15].limb[0] == 17578125);
static_assert(preset(2, 6).entry[4].limb[0] == 65536 && preset(5, 4).entry[3].limb[0] == 390625);
static_assert(preset(2, 6).entry[5].limb[1] == 42 && preset(2, 6).entry[5].limb[0] == 94967296);
static_assert(preset(5, 4).entry[3].limb[0] == 390625 && preset(5, 4).entry[4].limb[0] == 0);

// The number of decimal digits of a limb's value, 0 for 0.
int digits_of(u32 v) {
  int n = 0;
  while (n < 8 && v >= unit[n]) ++n;
  return n;
}

using amber::put_pair;

inline void put_group(char* p, u32 v) {
  put_pair(p, v / 100);
  put_pair(p + 2, v % 100);
}

}  // namespace

void dfp_load(dfp& d, u32 high, u32 low) {
  // Three words of the 80-bit integer, divided by 10^8 from the top.
  const u32 w2 = high >> 16, w1 = high << 16 | low >> 16, w0 = low << 16;
  const quotient a = divide(u64(w2) << 32 | w1, limb_base);
  const quotient b = divide(u64(a.r) << 32 | w0, limb_base);
  const quotient c = divide(u64(a.q) << 32 | b.q, limb_base);  // below 1.3 * 10^8
  d.exp = 0;
  d.limb[0] = b.r;
  d.limb[1] = c.r;
  d.limb[2] = c.q % limb_base;
  d.limb[3] = c.q / limb_base;
}

void dfp_adddigs(dfp& d, unsigned v) {
  const bool round_up = d.limb[0] % group_base >= group_base / 2;
  for (int i = 0; i < dfp_limbs - 1; ++i)
    d.limb[i] = d.limb[i] / group_base + d.limb[i + 1] % group_base * group_base;
  d.limb[dfp_limbs - 1] = v;
  if (round_up) {
    for (int i = 0; i < dfp_limbs; ++i) {
      if (++d.limb[i] < limb_limit(i)) break;
      d.limb[i] = 0;
    }
  }
  d.exp += 4;
}

// Base 10^8 digits of the columns col[0] to col[n - 1], each below 2^55:
// each column's quotient estimated apart from the others, so that only the
// small corrections wait for carries. The last column, with what it
// receives, is below 10^8.
template <int n>
[[gnu::always_inline]] inline void normalize(const u64* col, u32* l) {
  u32 carry = 0;
#pragma GCC unroll 7
  for (int k = 0; k < n - 1; ++k) {
    const u32 q = quotient_estimate(col[k]);
    const u32 t = u32(col[k]) - q * limb_base + carry;  // below 7 * 10^8
    const u32 extra = t / limb_base;
    l[k] = t - extra * limb_base;
    carry = q + extra;
  }
  l[n - 1] = u32(col[n - 1]) + carry;
}

// The exact product in seven columns of eight digits, then its top seven
// non-zero groups (the low groups when the product has fewer than eight);
// the groups below are dropped. A factor below 10^8 (the small cached
// powers) takes four word products.
void dfp_mul3(const dfp& a, const dfp& b, dfp& c) {
  const u32 a0 = a.limb[0], a1 = a.limb[1], a2 = a.limb[2], a3 = a.limb[3];
  const u32 b0 = b.limb[0], b1 = b.limb[1], b2 = b.limb[2], b3 = b.limb[3];
  const int exp = a.exp + b.exp;
  u64 col[7];
  u32 l[7];
  if ((b1 | b2 | b3) == 0) {
    col[0] = u64(a0) * b0;
    col[1] = u64(a1) * b0;
    col[2] = u64(a2) * b0;
    col[3] = u64(a3) * b0;
    col[4] = 0;  // receives the carry out of column 3
    normalize<5>(col, l);
    l[5] = l[6] = 0;
  } else {
    col[0] = u64(a0) * b0;
    col[1] = u64(a0) * b1 + u64(a1) * b0;
    col[2] = u64(a0) * b2 + u64(a1) * b1 + u64(a2) * b0;
    col[3] = u64(a0) * b3 + u64(a1) * b2 + u64(a2) * b1 + u64(a3) * b0;
    col[4] = u64(a1) * b3 + u64(a2) * b2 + u64(a3) * b1;
    col[5] = u64(a2) * b3 + u64(a3) * b2;
    col[6] = u64(a3) * b3;
    normalize<7>(col, l);  // the product is below 10^56
  }

  // The groups dropped: the highest non-zero group among 7 to 13, less 6,
  // from the highest non-zero limb among 4 to 6 (3 if none).
  int top = 6;
  while (top > 3 && l[top] == 0) --top;
  const int below = 2 * top - 6 + (l[top] >= group_base);
  const u32* from = l + (below >> 1);
  if (below & 1) {
    c.limb[0] = from[0] / group_base + from[1] % group_base * group_base;
    c.limb[1] = from[1] / group_base + from[2] % group_base * group_base;
    c.limb[2] = from[2] / group_base + from[3] % group_base * group_base;
    c.limb[3] = from[3] / group_base;
  } else {
    c.limb[0] = from[0];
    c.limb[1] = from[1];
    c.limb[2] = from[2];
    c.limb[3] = from[3];
  }
  c.exp = exp + 4 * below;
}

void dfp_exp(dfp& d, int factor, int n) {
  dfp* table = factor == 2 ? two2n.entry : factor == 5 ? five2n.entry : nullptr;
  if (table == nullptr) {
    char text[48];
    const int length = sprintf(text, "dfp_exp(): unknown factor %d", factor);
    _write(2, text, unsigned(length));
    return;
  }
  unsigned bits = unsigned(n) & ((1u << cached) - 1);
  // Two or more of the one-limb entries in one product with their product
  // when every step but the last would be exact (below 10^28): the last
  // step then drops the same groups of the same exact product. The check
  // bounds the record by its top twelve digits plus one.
  const small_powers& small = factor == 2 ? twos : fives;
  const unsigned low = bits & ((1u << small.bits) - 1);
  if ((low & (low - 1)) != 0) {
    const unsigned last = 1u << (31 - __builtin_clz(low));
    const u64 head = u64(d.limb[3]) * limb_base + d.limb[2];  // the record < (head + 1) * 10^16
    const dfp& others = small.power[low - last];
    if ((head + 1) * others.limb[0] <= u64(limb_base) * group_base) {
      dfp_mul3(d, small.power[low], d);
      bits -= low;
    }
  }
  // The set bits only, lowest first; an entry not computed yet is squared
  // from the highest computed one below it.
  for (; bits != 0; bits &= bits - 1) {
    const int k = __builtin_ctz(bits);
    if (table[k].limb[0] == 0) {
      int j = k;
      while (table[j - 1].limb[0] == 0) --j;
      for (; j <= k; ++j) dfp_mul3(table[j - 1], table[j - 1], table[j]);
    }
    dfp_mul3(d, table[k], d);
  }
}

int leading_zeros(const dfp& d) {
  if (const u32 top = d.limb[3]; top != 0) return (top < 10) + (top < 100) + (top < 1000);
  for (int i = dfp_limbs - 2; i >= 0; --i)
    if (d.limb[i] != 0) return 4 + 8 * (dfp_limbs - 2 - i) + 8 - digits_of(d.limb[i]);
  return dfp_digits;
}

void dfp_round(dfp& d, int f) {
  const int p = f + leading_zeros(d);
  if (f < 0 || p >= dfp_digits) return;
  const int at = dfp_digits - 1 - p;  // the digit tested, counted from the bottom
  if (digit_at(d.limb[at / 8], at % 8) < 5) return;
  if (p == 0) {
    dfp_adddigs(d, 1);
    return;
  }
  int i = (at + 1) / 8;
  d.limb[i] += unit[(at + 1) % 8];
  while (d.limb[i] >= limb_limit(i)) {
    d.limb[i] -= limb_limit(i);
    if (++i == dfp_limbs) {
      dfp_adddigs(d, 1);
      return;
    }
    ++d.limb[i];
  }
}

void dfp_print(const dfp& d, char* out, int count) {
  put_group(out, d.limb[3]);
  for (int i = dfp_limbs - 2, end = 4; i >= 0 && end < count; --i, end += 8, out += 8) {
    put_group(out + 4, d.limb[i] / group_base);
    put_group(out + 8, d.limb[i] % group_base);
  }
}

}  // namespace fp
