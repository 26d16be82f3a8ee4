// The table of pow's base-2 logarithm. The significand m in [1, 2) is
// multiplied by inv = n/2048, an approximation of its reciprocal chosen by
// the top 8 fraction bits, so that 1 + r = m * inv is exact in extended
// precision and |r| < 2^-8. log2(1/inv) is kept as whole + hi + lo, the
// fraction hi + lo in [-1/2, 1/2] to 117 bits, derived at compile time.
// The first entry is 1 and the last 1/2, so that x on either side of 1
// reaches log2(1 + r) alone and keeps its relative precision.
#pragma once

#include "bignum.h"

namespace m::log2t {

inline constexpr int index_bits = 8, size = 1 << index_bits;

struct Entry {
  double inv;      // n / 2048, n of 11 bits: m * inv is exact
  int whole;       // 0 or 1
  long double hi;  // log2(1 / inv) - whole = hi + lo
  double lo;
};

struct Table {
  Entry e[size];
};

namespace detail {
inline constexpr int words = 6;
inline constexpr big::Fixed<words> ln2 = big::ln2<words>();

// log2(a / b) for b <= a <= b sqrt(2), as its leading 64 fraction bits
// (truncated) and the 53 after them (rounded).
constexpr void log2_fraction(amber::u32 a, amber::u32 b, long double& hi, double& lo) {
  auto q = big::divide<words, 4>(big::log_fraction<words>(a, b), ln2);
  big::Fixed<5> f;
  for (int i = 0; i < 4; ++i) f.w[i + 1] = q.w[i];
  hi = big::piece(f, -1, 64, false);
  lo = static_cast<double>(big::piece(f, -65, 53, true));
}
}  // namespace detail

inline constexpr Table table = [] {
  Table t{};
  for (int i = 0; i < size; ++i) {
    // n = 2048 / c rounded, c the middle of the entry's interval.
    amber::u32 twice = 2u * 2048 * 2 * size / (2 * size + 2 * i + 1);
    amber::u32 n = i == 0 ? 2048 : i == size - 1 ? 1024 : (twice + 1) / 2;
    Entry& e = t.e[i];
    e.inv = n / 2048.0;
    // 2048/n above sqrt(2): whole 1 and the fraction log2(1024/n) < 0.
    e.whole = n * n < 2048u * 1024 ? 1 : 0;
    long double hi = 0;
    double lo = 0;
    if (e.whole)
      detail::log2_fraction(n, 1024, hi, lo), hi = -hi, lo = -lo;
    else
      detail::log2_fraction(2048, n, hi, lo);
    e.hi = hi;
    e.lo = lo;
  }
  return t;
}();

static_assert(table.e[0].inv == 1 && table.e[0].hi == 0 && table.e[0].whole == 0);
static_assert(table.e[size - 1].inv == 0.5 && table.e[size - 1].hi == 0 &&
              table.e[size - 1].whole == 1);
// The whole part starts where 2048/n passes sqrt(2): 2048/1450 < sqrt(2) < 2048/1446.
static_assert(table.e[105].whole == 0 && table.e[105].inv == 1450 / 2048.0 &&
              table.e[106].whole == 1 && table.e[106].inv == 1446 / 2048.0);

// Every entry's fraction outweighs r * log2(e) over its interval (or is 0),
// so their sum and its error come from the two-operation exact addition.
constexpr bool dominates(int i, long double a1) {
  const Entry& e = table.e[i];
  auto r_at = [&](int j) {
    long double r = (1 + j / static_cast<long double>(size)) * e.inv - 1;
    return r < 0 ? -r : r;
  };
  long double r = r_at(i) > r_at(i + 1) ? r_at(i) : r_at(i + 1);
  return e.hi == 0 || (e.hi < 0 ? -e.hi : e.hi) >= a1 * r;
}


// log2(e) = a1 + a2 with a1 = 369/256 of 9 bits, so r * a1 is exact for the
// r of the table's reduction (55 bits at most); a2 to 2^-73.
inline constexpr long double a1 = 369.0L / 256;
inline constexpr long double a2 = [] {
  using namespace detail;
  // log2(e) - 1 = (1 - ln 2) / ln 2, less a1 - 1 = 113/256.
  auto q = big::divide<words, 4>(big::sub(big::integer<words>(1), ln2), ln2);
  big::Fixed<5> f;
  for (int i = 0; i < 4; ++i) f.w[i + 1] = q.w[i];
  return big::piece(big::sub(f, big::div_small(big::integer<5>(113), 256)), -10, 64, true);
}();
static_assert(a2 > 0.00128L && a2 < 0.00129L);
static_assert([] {
  for (int i = 0; i < size; ++i)
    if (!dominates(i, a1 + a2)) return false;
  return true;
}());

// log2(1 + r) - r log2(e) = r^2 (c[0] + r c[1] + ... + r^7 c[7]) with
// c[k] = (-1)^(k+1) log2(e) / (k + 2), c[0] in `first` and the others in
// `rest`; for |r| < 2^-8 the next term is below
// 2^-72 of the sum. Past the first, the terms are below 2^-16 of it, and
// doubles hold their coefficients closely enough.
struct Series {
  long double first;
  double rest[7];
};
inline constexpr Series series = [] {
  constexpr long double log2e = a1 + a2;
  Series s{};
  s.first = -log2e / 2;
  for (int k = 1; k < 8; ++k) s.rest[k - 1] = static_cast<double>((k % 2 ? log2e : -log2e) / (k + 2));
  return s;
}();

}  // namespace m::log2t
