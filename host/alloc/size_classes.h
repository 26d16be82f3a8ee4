// Size classes of the small-block heap, and the page runs they are cut from.
//
// A block is an 8-byte header followed by the caller's bytes; block sizes are
// multiples of 16 and blocks start 8 bytes past a 16-byte boundary, so every
// pointer handed out is 16-byte aligned. Classes step by 16 bytes up to 512,
// then by quarters of each power of two up to 16 KiB; larger blocks are page
// spans of their own.
#pragma once

#include "alloc/pages.h"
#include "support/types.h"

namespace host::alloc {

using amber::u16;
using amber::u32;
using amber::u8;
using amber::usize;

inline constexpr u32 header_bytes = 8;
inline constexpr u32 fine_limit = 512;  // blocks up to here step by 16
inline constexpr u32 fine_classes = fine_limit / 16;
inline constexpr u32 fine_log2 = 31 - __builtin_clz(fine_limit);
inline constexpr u32 largest_block = 16384;
inline constexpr u32 class_count =
    fine_classes + 4 * (31 - __builtin_clz(largest_block) - fine_log2);
static_assert((fine_limit & (fine_limit - 1)) == 0 && fine_limit >= 64);

// Block size (header included) of a class.
constexpr u32 class_block(u32 cls) {
  if (cls < fine_classes) return (cls + 1) * 16;
  u32 k = cls - fine_classes;
  u32 exponent = fine_log2 + k / 4;
  return (5 + k % 4) << (exponent - 2);
}

// The smallest class whose block holds `block` bytes (1 <= block <= largest).
constexpr u32 class_of_block(u32 block) {
  if (block <= fine_limit) return (block + 15) / 16 - 1;
  u32 b = block - 1;
  u32 exponent = 31 - __builtin_clz(b);
  return fine_classes + (exponent - fine_log2) * 4 + (b >> (exponent - 2)) - 4;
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
static_assert(class_count <= 0x100);

// A run starts with its descriptor; its first block header follows at this
// offset, which is 8 past a 16-byte boundary like every block.
inline constexpr u32 run_blocks_offset = 40;
static_assert(run_blocks_offset % 16 == header_bytes);

constexpr u32 run_capacity(u32 pages, u32 block) {
  return (pages * page_bytes - run_blocks_offset) / block;
}

// Pages of a class's run: the fewest that give at least 16 KiB and four
// blocks with no more than a sixteenth of the run left over. Short runs go
// back to the page pool sooner; long ones visit it less often.
constexpr u32 run_pages_for(u32 cls) {
  u32 block = class_block(cls);
  for (u32 pages = 4;; ++pages) {
    u32 count = run_capacity(pages, block);
    u32 waste = pages * page_bytes - count * block;
    if (count >= 4 && waste * 16 <= pages * page_bytes) return pages;
  }
}

struct RunShape {
  u16 pages[class_count];
  u16 capacity[class_count];
};

constexpr RunShape run_shapes() {
  RunShape s{};
  for (u32 c = 0; c < class_count; ++c) {
    s.pages[c] = static_cast<u16>(run_pages_for(c));
    s.capacity[c] = static_cast<u16>(run_capacity(s.pages[c], class_block(c)));
  }
  return s;
}
inline constexpr RunShape run_shape = run_shapes();

constexpr bool runs_fit() {
  for (u32 c = 0; c < class_count; ++c)
    if (run_shape.pages[c] > 32 || run_shape.capacity[c] < 4) return false;
  return true;
}
static_assert(runs_fit());

}  // namespace host::alloc
