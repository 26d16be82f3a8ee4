// The two forms of change-date rule that may end a TZ rule string, each
// read once from the text and evaluated at every derivation.
#pragma once

#include <time.h>

#include "time/daylight.h"

namespace amber::dates {

// After ';': start-day ['/' time] ',' end-day ['/' time], days 1-366 (1 is
// 1 January) that serve every year, times defaulting to 00:00:00. A rule
// without its end part is incomplete and fails like a malformed one.
struct DayRule {
  u32 start_day, end_day;
  i32 start_time, end_time;
};
bool getdst(const char* p, DayRule& out);

// The bounds of a day-number rule under the offsets now in force.
Bounds evaluate(const DayRule& rule);

// A date of the ',' form: Jn, n or Mm.w.d.
struct Date {
  enum Kind : u8 { julian, zero_based, weekday } kind;
  u32 n, month, week, day;
};

// After ',': date ['/' time] ',' date ['/' time], times defaulting to
// 02:00:00.
struct PosixRule {
  Date start, end;
  i32 start_time, end_time;
};
bool posixgetdst(const char* p, PosixRule& out);

// The days (from 0) of the two dates of a ',' rule, remembered by year:
// they depend on the rule and the year alone.
struct RuleDays {
  struct Entry {
    i32 year;  // tm_year
    u32 rule;
    i16 start, end;
  };
  u32 rule = 0;  // the rule the entries are for; a new number at each reading
  Entry entries[256] = {};  // by year modulo 256
};

// The bounds of a ',' rule for the year of t in local time, under the
// offsets now in force.
Bounds evaluate(const PosixRule& rule, time_t t, RuleDays& days);

}  // namespace amber::dates
