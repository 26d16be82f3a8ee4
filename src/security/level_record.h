// A record of the level database, 200 bytes, the same layout in the file
// (record n at byte 200 * n) and in memory for a level being built.
// Category c belongs to group (c - 1) / 32 + 1 and is bit (c - 1) % 32 of
// that group's word, counted from the most significant bit. The groups
// present are listed in ascending order in the group list, which ends at the
// first 0 slot; slot i names the group whose bits are in word i.
#pragma once

#include "support/types.h"

namespace amber::security {

inline constexpr unsigned max_groups = 32;
inline constexpr unsigned max_category = max_groups * 32;
inline constexpr u32 max_classification = 0xffff;

enum class LevelStatus : u8 {
  undefined = 0,
  active = 'A',
  inactive = 'D',
};

struct LevelRecord {
  u32 words[max_groups];
  u16 classification;
  LevelStatus status;
  u8 reserved;
  // One slot more than there are groups, always 0, so a full list ends too.
  u16 groups[max_groups + 1];
  u16 reserved_end;
};

static_assert(sizeof(LevelRecord) == 200);
static_assert(__builtin_offsetof(LevelRecord, words) == 0);
static_assert(__builtin_offsetof(LevelRecord, classification) == 128);
static_assert(__builtin_offsetof(LevelRecord, status) == 130);
static_assert(__builtin_offsetof(LevelRecord, groups) == 132);
static_assert(__builtin_offsetof(LevelRecord, groups) + 2 * max_groups == 196);
static_assert(__builtin_offsetof(LevelRecord, reserved_end) == 198);

inline constexpr unsigned level_record_size = sizeof(LevelRecord);

// The word index and bit of category c (1 to 1024).
inline constexpr unsigned category_word(unsigned c) { return (c - 1) / 32; }
inline constexpr u32 category_bit(unsigned c) {
  return u32{0x80000000} >> ((c - 1) % 32);
}
static_assert(category_word(1) == 0 && category_bit(1) == 0x80000000);
static_assert(category_word(32) == 0 && category_bit(32) == 1);
static_assert(category_word(1024) == 31 && category_bit(1024) == 1);

}  // namespace amber::security
