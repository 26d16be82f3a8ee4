// The two forms of change-date rule that may end a TZ rule string.
#pragma once

#include <time.h>

#include "time/daylight.h"

namespace amber::dates {

// After ';': start-day ['/' time] ',' end-day ['/' time], days 1-366 (1 is
// 1 January) that serve every year, times defaulting to 00:00:00. A rule
// without its end part is incomplete and fails like a malformed one.
bool getdst(const char* p, Bounds& out);

// After ',': date ['/' time] ',' date ['/' time] with the dates Jn, n or
// Mm.w.d, evaluated for the year of t in local time; times default to
// 02:00:00.
bool posixgetdst(const char* p, Bounds& out, time_t t);

}  // namespace amber::dates
