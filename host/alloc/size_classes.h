// Size classes of the small-block heap.
//
// A block is an 8-byte header followed by the caller's bytes; block sizes are
// multiples of 16 and blocks start 8 bytes past a 16-byte boundary, so every
// pointer handed out is 16-byte aligned. Classes step by 16 bytes up to 256,
// then by quarters of each power of two up to 64 KiB; anything larger is a
// mapping of its own.
#pragma once

#include "support/types.h"

namespace host::alloc {

using amber::u32;
using amber::usize;

inline constexpr u32 header_bytes = 8;
inline constexpr u32 fine_limit = 256;  // blocks up to here step by 16
inline constexpr u32 fine_classes = fine_limit / 16;
inline constexpr u32 largest_block = 65536;
inline constexpr u32 class_count =
    fine_classes + 4 * (31 - __builtin_clz(largest_block) - 8);

// Block size (header included) of a class.
constexpr u32 class_block(u32 cls) {
  if (cls < fine_classes) return (cls + 1) * 16;
  u32 k = cls - fine_classes;
  u32 exponent = 8 + k / 4;
  return (5 + k % 4) << (exponent - 2);
}

// The smallest class whose block holds `block` bytes (1 <= block <= largest).
constexpr u32 class_of_block(u32 block) {
  if (block <= fine_limit) return (block + 15) / 16 - 1;
  u32 b = block - 1;
  u32 exponent = 31 - __builtin_clz(b);
  return fine_classes + (exponent - 8) * 4 + (b >> (exponent - 2)) - 4;
}

// The caller's bytes a block of the class holds.
constexpr u32 class_usable(u32 cls) { return class_block(cls) - header_bytes; }

inline constexpr u32 small_limit = largest_block - header_bytes;

// Every class is the smallest that fits its own size and the next byte up
// needs the next class: the two functions agree everywhere.
constexpr bool classes_consistent() {
  for (u32 c = 0; c < class_count; ++c) {
    u32 b = class_block(c);
    if (b % 16 != 0 || class_of_block(b) != c) return false;
    if (c + 1 < class_count && class_of_block(b + 1) != c + 1) return false;
    if (c > 0 && class_of_block(class_block(c - 1) + 1) != c) return false;
  }
  return class_block(class_count - 1) == largest_block;
}
static_assert(classes_consistent());
static_assert(class_count == 48);

}  // namespace host::alloc
