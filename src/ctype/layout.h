// The layout of the exported character table and its class bits.
#pragma once

#include "support/types.h"

namespace amber::ctype {

inline constexpr usize table_size = 521;

// Offsets into the table. Class and conversion bytes are indexed by the
// character value plus one, so that EOF (-1) needs no test.
inline constexpr int class_base = 1;
inline constexpr int conv_base = 258;
inline constexpr usize cs1_width = 514;   // bytes of a code-set-1 character
inline constexpr usize cs2_width = 515;   // bytes after SS2 (0: unused)
inline constexpr usize cs3_width = 516;   // bytes after SS3 (0: unused)
inline constexpr usize max_length = 520;  // MB_CUR_MAX

// Class bits of a class byte.
enum class_bit : u8 {
  upper = 0x01,
  lower = 0x02,
  digit = 0x04,
  space = 0x08,
  punct = 0x10,
  cntrl = 0x20,
  blank = 0x40,  // the blank that prints: the space character
  xdigit = 0x80,
};

struct image {
  u8 bytes[table_size];
};
static_assert(sizeof(image) == table_size && alignof(image) == 1);

}  // namespace amber::ctype
