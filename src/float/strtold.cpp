// _strtold (weak strtold): digits accumulated and scaled in long double arithmetic with a
// table of 10^(2^k).
#include <errno.h>
#include <locale.h>
#include <stdlib.h>

#include "float/digits.h"
#include "float/exact_integer.h"
#include "numeric/char_class.h"
#include "support/export.h"

namespace {

using num::is;

// Converts decimal text to an x87 long double. The powers 10^(2^k) are rounded at compile time
// from exact integers, so a scale takes only a few multiplications at run time. _strtold gathers
// digits into value while t keeps the decimal exponent still owed, adds the written exponent to t,
// steps t into the range pow10 serves, then multiplies or divides once.
constexpr int power_entries = 13;  // 10^1, 10^2, 10^4, ... 10^4096

// The long double nearest 10^(2^k), rounded half to even from the exact
// integer.
constexpr fp::extended nearest_power(int k) {
  // 440 words give 14080 bits; 10^4096 takes 13607.
  fp::exact_integer<440> v(1);
  v.scale_by_ten(1 << k);
  const int length = v.bit_length();
  fp::u64 m = 0;
  // Places below bit 0 read as zero, so a short power is left-aligned: 10 is binary 1010, giving m
  // = 0xa000000000000000 and exponent 3.
  for (int i = 0; i < 64; ++i) m = (m << 1) | (length - 1 - i >= 0 && v.bit(length - 1 - i));
  int exponent = length - 1;
  const int first_dropped = length - 65;
  if (first_dropped >= 0 && v.bit(first_dropped)) {
    bool above = false;
    for (int i = first_dropped - 1; i >= 0; --i) above = above || v.bit(i);
    if (above || (m & 1)) {
      // An all-ones m wraps to 0, standing for 2^64, so it becomes 2^63 with the next exponent.
      if (++m == 0) {
        m = fp::u64{1} << 63;
        ++exponent;
      }
    }
  }
  return fp::extended{fp::u32(m), fp::u32(m >> 32), fp::u16(exponent + 16383), 0};
}

struct power_table {
  fp::extended p[power_entries];
};

constexpr power_table make_powers() {
  power_table t{};
  for (int k = 0; k < power_entries; ++k) t.p[k] = nearest_power(k);
  return t;
}

constexpr power_table ldpow10 = make_powers();
static_assert(ldpow10.p[0].high == 0xa0000000u && ldpow10.p[0].sign_exponent == 16386);
static_assert(ldpow10.p[4].high == 0x8e1bc9bfu && ldpow10.p[4].low == 0x04000000u);  // 10^16

long double entry(int k) {
  long double v;
  __builtin_memcpy(&v, &ldpow10.p[k], sizeof v);
  return v;
}

// 10^|n| for |n| up to 8191.
long double pow10(int n) {
  if (n < 0) n = -n;
  long double p = 1.0L;
  // One factor per set bit: 4932 = 4096 + 512 + 256 + 64 + 4 takes entries 12, 9, 8, 6 and 2.
  for (int k = 0; n != 0; ++k, n >>= 1)
    if (n & 1) p *= entry(k);
  return p;
}

constexpr long long range_bound = 999836160;
// 10^4932 is the largest power of ten that is finite in the x87 format.
constexpr int scale_bound = 4932;

}  // namespace

extern "C" long double _strtold(const char* s, char** endptr) {
  if (endptr) *endptr = const_cast<char*>(s);
  auto p = reinterpret_cast<const unsigned char*>(s);
  while (is(*p, num::space)) ++p;
  bool neg = false;
  if (*p == '+' || *p == '-') neg = *p++ == '-';
  const unsigned char point = _numeric[0];
  // Digits past the point where one more would overflow change only the
  // exponent.
  const long double saturated = 1.0e4900L;
  long double value = 0;
  long long t = 0, counted = 0;
  bool any_digit = false, seen_point = false;
  for (;; ++p) {
    const unsigned char c = *p;
    if (is(c, num::digit)) {
      any_digit = true;
      if (c == '0' && counted == 0 && !seen_point) continue;
      ++counted;
      if (value < saturated) {
        value = value * 10 + (c - '0');
        // 1.25 leaves value 125 and t = -2.
        if (seen_point) --t;
      } else if (!seen_point) {
        ++t;
      }
    } else if (c == point && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (neg) value = -value;
  if (!any_digit) return value;
  if (*p == 'e' || *p == 'E') {
    ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int v = 0;
    for (; is(*p, num::digit); ++p)
      if (v < 99999999) v = v * 10 + (*p - '0');
    t += negative ? -v : v;
  }
  if (endptr) *endptr = reinterpret_cast<char*>(const_cast<unsigned char*>(p));
  if (t + counted > range_bound) {
    errno = ERANGE;
    if (value == 0) return value;
    return neg ? -__builtin_huge_vall() : __builtin_huge_vall();
  }
  if (t + counted < -range_bound) {
    errno = ERANGE;
    if (endptr) *endptr = const_cast<char*>(s);
    return 0;
  }
  // A value that has reached 0 or infinity stays there.
  for (; t < -scale_bound && value != 0; ++t) value /= 10;
  // Infinity minus itself is NaN, which ends the loop.
  for (; t > scale_bound && value != 0 && value - value == 0; --t) value *= 10;
  // Here value is 0 or infinite, and t may exceed what the table covers.
  if (t < -scale_bound || t > scale_bound) return value;
  const long double power = pow10(int(t));
  return t < 0 ? value / power : value * power;
}
AMBER_WEAK_ALIAS(_strtold, strtold);
