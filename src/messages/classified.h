// What the classified-message files share: the severity entries and the
// lists they form, and the reading of MSGVERB and SEV_LEVEL.
#pragma once

#include <fmtmsg.h>

namespace messages::classified {

struct Severity {
  int level;
  const char* keyword;  // empty for built-in words, null for added ones
  const char* string;   // the word printed
  Severity* next;
};
static_assert(sizeof(Severity) == 16);

// Verbosity bits, one per component; `verbosity_read` records that
// MSGVERB has been read.
enum : int {
  verbosity_read = 0x01,
  show_label = 0x02,
  show_severity = 0x04,
  show_text = 0x08,
  show_tag = 0x10,
  show_action = 0x20,
  show_all = 0x3e,
};

// The mask from MSGVERB, read once.
int verbosity();

// Reads SEV_LEVEL on first use.
void read_sev_level();

// The word for a level from the built-in, added and SEV_LEVEL lists in
// that order; null when none has one.
const char* severity_string(int level);

}  // namespace messages::classified
