// One conversion directive as the parser leaves it, and the segments a
// converter fills for it.
#pragma once

#include "support/types.h"

namespace print {

using amber::u32;

// The flag word of a directive.
enum flag : u32 {
  long_letter = 0x001,   // 'l'
  plus = 0x002,          // '+'
  left = 0x004,          // '-': left-justify
  space = 0x008,         // ' '
  alternate = 0x010,     // '#'
  zero_fill = 0x020,     // '0'
  precision_given = 0x040,
  exponent = 0x080,      // an exponent suffix is present
  trailing_zeros = 0x100,
  leading_zeros = 0x200,
  short_letter = 0x400,  // 'h'
  big_l_letter = 0x800,  // 'L'
};

struct directive {
  u32 flags;
  int width;
  int precision;  // meaningful only with precision_given
  char conversion;

  bool has(u32 bits) const { return (flags & bits) != 0; }
};

// The parts of one conversion, stored in this order between the fill.
struct segments {
  const char* prefix = nullptr;   // "-", "+", " ", "0x" or "0X"
  unsigned prefix_len = 0;
  const char* special = nullptr;  // "nan0x" or "NAN0X"
  unsigned special_len = 0;
  unsigned leading = 0;           // leading zeros the conversion asks for
  const char* body = nullptr;
  unsigned body_len = 0;
  unsigned trailing = 0;          // trailing zeros
  const char* suffix = nullptr;   // exponent text
  unsigned suffix_len = 0;
};

// Where an integer body is written backward: 11 digits hold any 32-bit value
// in octal.
inline constexpr unsigned integer_digits = 11;

}  // namespace print
