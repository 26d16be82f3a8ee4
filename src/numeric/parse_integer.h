// The one design behind strtol and strtoul: leading blanks and a sign, the
// base from the text when it is 0, an optional 0x before hexadecimal digits,
// then the digits. The magnitude is accumulated with an overflow test
// against the largest magnitude the result may reach: 2^31 for a negative
// signed result, 2^31 - 1 for a positive one, 2^32 - 1 for an unsigned one
// (whose '-' negates the finished value modulo 2^32).
#pragma once

#include <errno.h>

#include "numeric/char_class.h"
#include "numeric/digit_value.h"

namespace num {

using amber::u32;

// Per base: the largest magnitude that may still take one more digit, and
// the largest digit it may then take, for one magnitude limit.
struct cutoff {
  u32 before;
  u32 last;
};
struct cutoff_table {
  cutoff of[37];
  constexpr explicit cutoff_table(u32 limit) : of{} {
    for (u32 b = 2; b <= 36; ++b) of[b] = {limit / b, limit % b};
  }
};
inline constexpr cutoff_table positive_signed{0x7fffffffu};
inline constexpr cutoff_table negative_signed{0x80000000u};
inline constexpr cutoff_table unsigned_limit{0xffffffffu};

struct signed_rule {
  static const cutoff& limit(unsigned base, bool negative) {
    return (negative ? negative_signed : positive_signed).of[base];
  }
  static u32 result(u32 magnitude, bool negative) { return negative ? 0u - magnitude : magnitude; }
  static u32 clamp(bool negative) { return negative ? 0x80000000u : 0x7fffffffu; }
};

struct unsigned_rule {
  static const cutoff& limit(unsigned base, bool) { return unsigned_limit.of[base]; }
  static u32 result(u32 magnitude, bool negative) { return negative ? 0u - magnitude : magnitude; }
  static u32 clamp(bool) { return 0xffffffffu; }
};

// Accumulates the digits at p, stopping at the first byte that is no digit
// of the base or at the digit that would pass the limit. `Base` fixes the
// common bases at compile time; 0 takes `base` at run time.
template <unsigned Base>
inline u32 accumulate(const unsigned char*& at, unsigned base, const cutoff& cut) {
  const unsigned b = Base ? Base : base;
  const u32 before = cut.before;
  const unsigned char* p = at;
  u32 magnitude = 0;
  for (unsigned d; (d = digit_value(*p)) < b; ++p) {
    if (__builtin_expect(magnitude >= before, 0) && (magnitude > before || d > cut.last)) break;
    magnitude = magnitude * b + d;
  }
  at = p;
  return magnitude;
}

template <typename Rule>
inline u32 parse_integer(const char* s, char** endptr, int base) {
  if (endptr) *endptr = const_cast<char*>(s);
  if (base < 0 || base > 36 || base == 1) {
    errno = EINVAL;
    return 0;
  }
  auto p = reinterpret_cast<const unsigned char*>(s);
  bool negative = false;
  if (!(classes(*p) & (upper | lower | digit))) {
    while (is(*p, space)) ++p;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
  }
  if (base == 0) {
    if (*p != '0') base = 10;
    else base = (p[1] == 'x' || p[1] == 'X') ? 16 : 8;
  }
  const unsigned b = unsigned(base);
  if (digit_value(*p) >= b) return 0;
  if (b == 16 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && is(p[2], xdigit)) p += 2;

  u32 value;
  const u32 magnitude = b == 10   ? accumulate<10>(p, b, Rule::limit(b, negative))
                        : b == 16 ? accumulate<16>(p, b, Rule::limit(b, negative))
                                  : accumulate<0>(p, b, Rule::limit(b, negative));
  if (digit_value(*p) < b) {
    // Overflow: the remaining digits are passed over.
    while (digit_value(*p) < b) ++p;
    errno = ERANGE;
    value = Rule::clamp(negative);
  } else {
    value = Rule::result(magnitude, negative);
  }
  if (endptr) *endptr = reinterpret_cast<char*>(const_cast<unsigned char*>(p));
  return value;
}

}  // namespace num
