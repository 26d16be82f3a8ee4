// A TZ rule string, std offset [dst [offset] [';' or ',' rule]], read once
// into what it sets and applied at every derivation.
#pragma once

#include <time.h>

#include "support/types.h"
#include "time/rules.h"

namespace amber::dates {

// A name within the TZ text, by position; an empty span is no name.
struct Span {
  u32 at = 0, len = 0;
};

struct RuleSetting {
  Span std_name;
  bool std_offset_read = false;  // the offset after it was complete
  i32 std_offset = 0;            // what the offset reader stored
  Span dst_name;
  bool dst_offset_given = false;
  i32 dst_offset = 0;
  enum Change : u8 { builtin, day_numbers, posix } change = builtin;
  DayRule days{};
  PosixRule dates{};
};

// Reads a rule string. Nothing is stored: reading depends only on the text
// and the classes its bytes have in the class table.
RuleSetting read_rule(const char* text);

// Sets the names, offsets and bounds that `text`, read as `rule`, gives
// for time t, storing the names as the name-storing rule does; a failed
// allocation ends the derivation where it happens. `days` remembers the
// days of the rule's ',' dates by year.
void apply_rule(const RuleSetting& rule, RuleDays& days, const char* text, time_t t);

}  // namespace amber::dates
