// The value of a byte as a digit in bases up to 36, as strtol and strtoul
// read it: '0'-'9' are 0 to 9, the ASCII letters of either case 10 to 35,
// anything else is no digit (a value no base reaches). The table is derived
// at compile time so that the digit loop costs one load per byte; it gives
// the values the class table's digit and lower-case bits give for every
// table that keeps the ASCII classes (those of every locale the host
// loads).
#pragma once

#include "support/types.h"

namespace num {

inline constexpr unsigned char no_digit = 64;

struct digit_table {
  unsigned char value[256];
  constexpr digit_table() : value{} {
    for (int c = 0; c < 256; ++c) {
      value[c] = c >= '0' && c <= '9'   ? c - '0'
                 : c >= 'a' && c <= 'z' ? c - 'a' + 10
                 : c >= 'A' && c <= 'Z' ? c - 'A' + 10
                                        : no_digit;
    }
  }
};
inline constexpr digit_table digits;

inline unsigned digit_value(unsigned char c) { return digits.value[c]; }

}  // namespace num
