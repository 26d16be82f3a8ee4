// The full form of a level, classification[:category,...] or
// classification:ALL, in a buffer of the library's that grows as needed and
// is kept for later calls.
#pragma once

#include "security/level_record.h"
#include "security/outcome.h"

namespace amber::security {

struct Text {
  const char* text;
  unsigned length;
};

// The full form of an active record; the text stays valid until the next
// call.
Outcome full_form(const LevelRecord& level, Text& out);

}  // namespace amber::security
