// The daylight-saving period as local-time conversion applies it.
#pragma once

#include <time.h>

#include "support/types.h"

namespace amber::dates {

struct Bounds {
  i32 start;
  i32 end;
};

// The built-in rules of the host's __daytab for the year of `local`, in
// seconds from 1 January 00:00:00 local standard time.
Bounds getusa(const struct tm& local);

// The bounds in force: the zone state's, or the built-in rules for the
// year of `local` when both are -1.
Bounds current_bounds(const struct tm& local);

// Whether `value` lies in the period; a start after the end is a period
// that spans the turn of the year.
constexpr bool inside(i64 value, i64 start, i64 end) {
  return start <= end ? start <= value && value < end
                      : value < end || value >= start;
}

// Seconds into the year of a breakdown.
constexpr i32 year_seconds(const struct tm& t) {
  return t.tm_yday * 86400 + t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

}  // namespace amber::dates
