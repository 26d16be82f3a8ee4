// The level database: 200-byte records, record n at byte 200 * n.
#include "security/level_database.h"

#include "security/level_file.h"

namespace amber::security {
namespace {

// Same classification, and slot by slot the same groups with the same
// words, up to and including the slot that ends the list.
bool same_level(const LevelRecord& a, const LevelRecord& b) {
  if (a.classification != b.classification) return false;
  for (unsigned i = 0; i <= max_groups; ++i) {
    if (a.groups[i] != b.groups[i]) return false;
    if (a.groups[i] == 0) return true;
    if (a.words[i] != b.words[i]) return false;
  }
  return true;
}

}  // namespace

Outcome read_level(level_t lid, LevelRecord& out) {
  if (lid == 0) return Outcome::invalid;
  LevelFile db(level_database);
  if (!db.is_open()) return Outcome::denied;
  int got = db.read_at(u64{lid} * level_record_size, &out, sizeof out);
  if (got != static_cast<int>(sizeof out) || out.status == LevelStatus::undefined)
    return Outcome::invalid;
  return Outcome::ok;
}

Outcome find_level(const LevelRecord& level, level_t& lid) {
  LevelFile db(level_database);
  if (!db.is_open()) return Outcome::denied;
  // Whole records a block at a time; a partial record at the end is no
  // record.
  constexpr unsigned block_records = 20;
  LevelRecord block[block_records];
  level_t n = 1;
  int got = db.read_at(level_record_size, block, sizeof block);
  while (got >= static_cast<int>(level_record_size)) {
    unsigned records = static_cast<unsigned>(got) / level_record_size;
    for (unsigned r = 0; r < records; ++r, ++n) {
      if (block[r].status == LevelStatus::active && same_level(block[r], level)) {
        lid = n;
        return Outcome::ok;
      }
    }
    if (got != static_cast<int>(sizeof block)) break;
    got = db.read_next(block, sizeof block);
  }
  return Outcome::invalid;
}

}  // namespace amber::security
