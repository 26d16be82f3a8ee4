// Powers of two as long doubles, from two small tables built at compile
// time: 2^n = 2^(64a) * 2^b. Two multiplications, where fscale is slow.
#pragma once

namespace m {

inline constexpr int pow2_limit = 64 * 36;  // |n| below this

struct Pow2Tables {
  long double big[73];   // 2^(64a), a = -36 .. 36
  long double small[64]; // 2^b, b = 0 .. 63
};

inline constexpr Pow2Tables pow2_tables = [] {
  Pow2Tables t{};
  long double p = 1;
  for (int b = 0; b < 64; ++b, p *= 2) t.small[b] = p;
  long double step = p;  // 2^64
  t.big[36] = 1;
  for (int a = 1; a <= 36; ++a) {
    t.big[36 + a] = t.big[35 + a] * step;
    t.big[36 - a] = t.big[37 - a] / step;
  }
  return t;
}();

// 2^n for |n| < pow2_limit.
inline long double pow2(int n) {
  return pow2_tables.big[36 + (n >> 6)] * pow2_tables.small[n & 63];
}

static_assert(pow2_tables.small[10] == 1024 && pow2_tables.big[37] == 0x1p64L &&
              pow2_tables.big[0] == 0x1p-2304L);

}  // namespace m
