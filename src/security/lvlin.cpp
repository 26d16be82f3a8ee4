// Level text to level identifier: an alias, or a classification with
// categories (a list, or ALL) matched against the active records of the
// level database.
#include <mac.h>
#include <string.h>

#include "security/level_database.h"
#include "security/level_file.h"
#include "security/level_name.h"
#include "security/name_file.h"
#include "support/export.h"

namespace amber::security {
namespace {

// The number of the alias's record is itself the level identifier: an alias held in record 7 names
// level 7, provided that level is active.
Outcome alias_to_lid(const char* text, unsigned length, level_t& lid) {
  if (!valid_name(text, length)) return Outcome::invalid;
  u32 n;
  {
    NameFile aliases(alias_file);
    if (!aliases.is_open()) return Outcome::denied;
    n = aliases.number_of(text, length, ~u32{0});
  }
  if (n == 0) return Outcome::invalid;
  LevelRecord record;
  if (Outcome o = read_level(n, record); o != Outcome::ok) return o;
  if (record.status != LevelStatus::active) return Outcome::invalid;
  lid = n;
  return Outcome::ok;
}

// Turns on every category named in the list (items separated by ','),
// each named once.
Outcome add_categories(const char* list, LevelRecord& level) {
  NameFile categories(category_file);
  if (!categories.is_open()) return Outcome::denied;
  for (const char* item = list;;) {
    const unsigned length = name_span(item, ',');
    const char* end = item + length;
    // name_span stops after 31 characters, so an overlong item is refused here before end is taken
    // for its true end; an empty item, as after a trailing comma, is refused too.
    if (!valid_name(item, length)) return Outcome::invalid;
    u32 c = categories.number_of(item, length, max_category);
    if (c == 0) return Outcome::invalid;
    // Until compact runs, word w stands for group w + 1 and the group list is unset: category 33
    // sets the top bit of words[1]. A bit already set means a repeated name.
    u32& word = level.words[category_word(c)];
    if (word & category_bit(c)) return Outcome::invalid;
    word |= category_bit(c);
    if (*end == '\0') return Outcome::ok;
    item = end + 1;
  }
}

// Moves the groups that have categories to the front, in ascending order,
// each slot naming its group.
void compact(LevelRecord& level) {
  unsigned i = 0;
  for (unsigned j = 0; j < max_groups; ++j) {
    if (level.words[j] == 0) continue;
    // i never passes j, so no unread word is overwritten. With bits only in words 0 and 2, slots 0
    // and 1 get groups 1 and 3, and the loop below clears the stale copy in word 2.
    level.words[i] = level.words[j];
    level.groups[i] = static_cast<u16>(j + 1);
    ++i;
  }
  for (; i < max_groups; ++i) {
    level.words[i] = 0;
    level.groups[i] = 0;
  }
}

Outcome level_to_lid(const char* text, level_t& lid) {
  const unsigned length = name_span(text, ':');
  const char* end = text + length;
  if (!valid_name(text, length)) return Outcome::invalid;

  LevelRecord level{};
  {
    NameFile classes(class_file);
    if (!classes.is_open()) return Outcome::denied;
    u32 n = classes.number_of(text, length, max_classification);
    if (n == 0) return Outcome::invalid;
    level.classification = static_cast<u16>(n);
  }

  if (*end == ':') {
    const char* list = end + 1;
    if (strcmp(list, "ALL") == 0) {
      for (u32& word : level.words) word = ~u32{0};
    } else if (Outcome o = add_categories(list, level); o != Outcome::ok) {
      return o;
    }
    compact(level);
  }
  return find_level(level, lid);
}

Outcome text_to_lid(const char* text, level_t& lid) {
  const unsigned length = name_span(text, '\0');
  if (length <= max_name_length && !memchr(text, ':', length)) {
    Outcome o = alias_to_lid(text, length, lid);
    // Only invalid falls through to the classification reading, so an alias wins over a
    // classification of the same name unless its level is unusable; a file that cannot be opened
    // ends the conversion.
    if (o != Outcome::invalid) return o;
  }
  return level_to_lid(text, lid);
}

}  // namespace
}  // namespace amber::security

using namespace amber::security;

extern "C" int _lvlin(const char* text, level_t* lidp) {
  level_t lid = 0;
  Outcome o = text_to_lid(text, lid);
  errno = static_cast<int>(o);
  // On failure the caller's identifier is left untouched.
  if (o != Outcome::ok) return -1;
  *lidp = lid;
  return 0;
}
AMBER_WEAK_ALIAS(_lvlin, lvlin);
