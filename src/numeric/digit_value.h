// The value of a byte as a digit in bases up to 36, as strtol and strtoul
// read it: a decimal digit by the class table is c - '0'; a letter the
// table classes as lower case is c - 'a' + 10, any other ASCII letter
// c - 'A' + 10; anything else is no digit (a value no base reaches). The
// letter values are tables derived at compile time, the classes come from
// the class table at every byte.
#pragma once

#include "numeric/char_class.h"

namespace num {

inline constexpr unsigned char no_digit = 64;

// Letter values by case: entries 0-255 hold the upper-case letters'
// values, entries 256-511 the lower-case letters'; every other byte is no
// digit (a letter of the other case would be 42 or more, which no base
// reaches).
struct letter_values {
  unsigned char value[512];
  constexpr letter_values() : value{} {
    for (int c = 0; c < 256; ++c) {
      value[c] = c >= 'A' && c <= 'Z' ? (unsigned char)(c - 'A' + 10) : no_digit;
      value[256 + c] = c >= 'a' && c <= 'z' ? (unsigned char)(c - 'a' + 10) : no_digit;
    }
  }
};
inline constexpr letter_values letters;
static_assert(lower == 2, "the lower-case bit selects the second half");

inline unsigned digit_value(unsigned char c) {
  const u8 cls = classes(c);
  if (cls & digit) return c - unsigned{'0'};
  return letters.value[c + ((cls & lower) << 7)];
}

}  // namespace num
