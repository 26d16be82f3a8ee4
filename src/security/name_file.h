// The name files (classifications, categories, aliases): 32-byte records,
// record n at byte 32 * n holding the name of number n, NUL-terminated
// unless it fills the record; record 0 and records starting with NUL hold
// no name. Records are read a block at a time and kept, so a run of
// lookups in one open file costs a few reads.
#pragma once

#include "security/level_file.h"
#include "support/types.h"

namespace amber::security {

inline constexpr unsigned name_record = 32;

// A name inside a record: not terminated, at most 32 bytes.
struct Name {
  const char* text;
  unsigned length;
};

class NameFile {
 public:
  explicit NameFile(const char* path) : file_(path) {}
  bool is_open() const { return file_.is_open(); }

  // The number of the first record that holds exactly the given name, or 0
  // when none of the records up to `limit` does.
  u32 number_of(const char* name, unsigned length, u32 limit);

  // The name held by record n; false when the file has no such record or
  // the record is empty.
  bool name_of(u32 n, Name& out);

 private:
  static constexpr unsigned block_records = 128;

  // Record n from the block, reading the block that starts at n when it is
  // not there; null past the end of the file or on a failed read.
  const char* record(u32 n);

  LevelFile file_;
  u32 first_ = 0;  // number of the first record in block_
  u32 count_ = 0;  // whole records in block_
  char block_[block_records * name_record];
};

}  // namespace amber::security
