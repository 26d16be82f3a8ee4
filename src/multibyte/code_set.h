// The EUC code-set description, read from the character table at every
// call so that a newly loaded locale takes effect at once.
#pragma once

#include "ctype/table.h"
#include "support/types.h"

namespace amber::mb {

inline constexpr u8 ss2 = 0x8e;         // single shift into code set 2
inline constexpr u8 ss3 = 0x8f;         // single shift into code set 3
inline constexpr u8 cs1_first = 0xa0;   // lowest first byte of code set 1
inline constexpr u8 high_bit = 0x80;    // set in every byte after the first
inline constexpr u8 group_bits = 0x7f;  // what each byte contributes
inline constexpr int group_shift = 7;

// Code-set bits of a wide character.
inline constexpr u32 set_mask = 0x30000000;
inline constexpr u32 set1 = 0x30000000;
inline constexpr u32 set2 = 0x10000000;
inline constexpr u32 set3 = 0x20000000;

// The longest character any table can describe: a single-shift byte and a
// width of up to 255.
inline constexpr usize longest = 256;

struct code_set {
  u8 w1;   // bytes of a code-set-1 character, the first included
  u8 w2;   // bytes after SS2; 0 when code set 2 is not in use
  u8 w3;   // bytes after SS3; 0 when code set 3 is not in use
  u8 max;  // MB_CUR_MAX; 1 or less: every byte is one character

  bool single_byte() const { return max <= 1; }
};

inline code_set current() {
  return {ctype::at(ctype::cs1_width), ctype::at(ctype::cs2_width),
          ctype::at(ctype::cs3_width), ctype::at(ctype::max_length)};
}

}  // namespace amber::mb
