// Reading the level database: the record of an identifier, and the
// identifier of the active record that matches a level built from text.
#pragma once

#include <mac.h>

#include "security/level_record.h"
#include "security/outcome.h"

namespace amber::security {

// The defined record of lid: invalid for identifier 0, one beyond the file
// or a record with status 0; denied when the database cannot be opened.
Outcome read_level(level_t lid, LevelRecord& out);

// The first active record with the classification and categories of
// `level` (its groups compacted): invalid when there is none.
Outcome find_level(const LevelRecord& level, level_t& lid);

}  // namespace amber::security
