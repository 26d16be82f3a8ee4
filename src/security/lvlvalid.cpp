// Whether a level identifier names an active level.
#include <mac.h>

#include "security/level_database.h"
#include "support/export.h"

using namespace amber::security;

extern "C" int _lvlvalid(const level_t* lidp) {
  LevelRecord level;
  Outcome o = read_level(*lidp, level);
  if (o == Outcome::ok) {
    if (level.status == LevelStatus::active) return 0;
    if (level.status == LevelStatus::inactive) return 1;
    // A status byte that is neither 'A' nor 'D' counts as a corrupt record and fails with EINVAL;
    // results 0 and 1 skip the errno store.
    o = Outcome::invalid;
  }
  errno = static_cast<int>(o);
  return -1;
}
AMBER_WEAK_ALIAS(_lvlvalid, lvlvalid);
