// The integer conversions: a sign or base prefix, the digits, and the
// leading zeros of a precision or of '#' with 'o'. Inline: they are the
// engine's hottest path.
#pragma once

#include "print/constant_text.h"
#include "print/directive.h"
#include "support/digit_pairs.h"
#include "support/export.h"
#include "support/types.h"

extern "C" AMBER_PRIVATE int _lowdigit(long* value);

namespace print {
namespace integer {

using amber::put_pair;

// Writes the decimal digits of v backward before p; a value of 0 gives one
// digit unless `none_for_zero`.
[[gnu::always_inline]] inline char* decimal(u32 v, char* p, bool none_for_zero) {
  if (v == 0) {
    if (!none_for_zero) *--p = '0';
    return p;
  }
  while (v >= 100) {
    unsigned r = v % 100;
    v /= 100;
    p -= 2;
    put_pair(p, r);
  }
  if (v >= 10) {
    p -= 2;
    put_pair(p, v);
  } else {
    *--p = char('0' + v);
  }
  return p;
}

inline char* power_of_two(u32 v, char* p, unsigned shift, const char* table) {
  const u32 mask = (1u << shift) - 1;
  do *--p = table[v & mask];
  while ((v >>= shift) != 0);
  return p;
}

}  // namespace integer

// d, i, u, o, x, X, p: the argument word `raw`; the body is written
// backward ending at `digits_end`.
[[gnu::always_inline]] inline void convert_integer(directive& d, u32 raw, segments& s, char* digits_end) {
  if (d.has(zero_fill) && d.has(precision_given)) d.flags &= ~u32{zero_fill};
  const bool narrow = d.has(short_letter);
  const bool no_zero_digit = d.has(precision_given);
  char* p = digits_end;
  bool based_nonzero = false;  // o, x, X with a value that is not 0
  switch (d.conversion) {
    case 'd':
    case 'i': {
      int v = narrow ? int(short(raw)) : int(raw);
      u32 magnitude = u32(v);
      if (v < 0) {
        s.prefix = minus_prefix;
        s.prefix_len = 1;
        if (magnitude == 0x80000000u) {
          long rest = long(magnitude);
          *--p = char(_lowdigit(&rest));
          magnitude = u32(rest);
        } else {
          magnitude = 0u - magnitude;
        }
      } else if (d.has(plus)) {
        s.prefix = plus_prefix;
        s.prefix_len = 1;
      } else if (d.has(space)) {
        s.prefix = space_prefix;
        s.prefix_len = 1;
      }
      p = integer::decimal(magnitude, p, no_zero_digit);
      break;
    }
    case 'u': {
      u32 v = narrow ? u32(amber::u16(raw)) : raw;
      if (v & 0x80000000u) {
        long rest = long(v);
        *--p = char(_lowdigit(&rest));
        v = u32(rest);
      }
      p = integer::decimal(v, p, no_zero_digit);
      break;
    }
    default: {  // o, x, X, p
      u32 v = narrow ? u32(amber::u16(raw)) : raw;
      if (v == 0) {
        if (!no_zero_digit) s.leading = 1;
        break;
      }
      based_nonzero = true;
      if (d.conversion == 'o') {
        p = integer::power_of_two(v, p, 3, lower_digits);
      } else {
        p = integer::power_of_two(v, p, 4, d.conversion == 'X' ? upper_digits : lower_digits);
      }
      break;
    }
  }
  s.body = p;
  s.body_len = unsigned(digits_end - p);
  if (no_zero_digit && unsigned(d.precision) > s.body_len)
    s.leading = unsigned(d.precision) - s.body_len;
  if (d.has(alternate) && based_nonzero) {
    if (d.conversion == 'x') {
      s.prefix = lower_hex_prefix;
      s.prefix_len = 2;
    } else if (d.conversion == 'X') {
      s.prefix = upper_hex_prefix;
      s.prefix_len = 2;
    } else if (d.conversion == 'o' && s.leading == 0) {
      s.leading = 1;
    }
  }
}

}  // namespace print
