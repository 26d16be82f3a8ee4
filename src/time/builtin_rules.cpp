// The built-in daylight-saving rules: the host's table of change days by
// year, each moved back to the Sunday on or before it.
#include "time/daylight.h"

#include "time/zone_state.h"

namespace amber::dates {

namespace {

// The last Sunday on or before `day` of the year of `t`, reckoned from the
// weekday t gives for its own day of the year. Table days are common-year
// days: from 28 February on they move by one in years divisible by 4.
i32 sunday(const struct tm& t, i32 day) {
  if (day >= 58 && t.tm_year % 4 == 0) ++day;
  return day - (day - t.tm_yday + t.tm_wday + 700) % 7;
}

}  // namespace

Bounds getusa(const struct tm& local) {
  // Rows run from the newest; the last one covers every earlier year.
  const int* row = __daytab[0];
  for (int i = 1; local.tm_year < row[0]; ++i) row = __daytab[i];
  return {sunday(local, row[1]) * 86400 + 7200,
          sunday(local, row[2]) * 86400 + 3600};
}

Bounds current_bounds(const struct tm& local) {
  if (zone.start_dst == -1 && zone.end_dst == -1) return getusa(local);
  return {zone.start_dst, zone.end_dst};
}

}  // namespace amber::dates
