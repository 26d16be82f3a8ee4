// The breakdown engine: a calendar time at a given offset east of UTC.
#pragma once

#include <time.h>

#include "support/types.h"

namespace amber::dates {

// Gregorian leap year of a calendar year.
constexpr bool leap(i32 year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Fills `out` with the breakdown of clock + offset seconds. The offset is
// added without wrapping, so a time near either end of the 32-bit range
// breaks down to its true local date; tm_isdst is 0.
void offtime(struct tm& out, time_t clock, i64 offset);

}  // namespace amber::dates
