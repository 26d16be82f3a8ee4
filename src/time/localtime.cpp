// localtime and ctime: the zone state for the time, its breakdown in local
// standard time, and in daylight-saving time when the period holds it.
#include <time.h>

#include "time/breakdown.h"
#include "time/daylight.h"
#include "time/local.h"
#include "time/record.h"
#include "time/zone_state.h"

namespace amber::dates {

void local_breakdown(struct tm& out, time_t t, Lookup lookup) {
  derive(t, lookup);
  // The offsets are added without wrapping: the breakdown is the true
  // local time even at the ends of the 32-bit range.
  offtime(out, t, -static_cast<i64>(_timezone));
  if (!_daylight) return;
  const i32 value = absolute_bounds() ? t : year_seconds(out);
  const Bounds b = current_bounds(out);
  if (inside(value, b.start, b.end)) {
    offtime(out, t, -static_cast<i64>(_altzone));
    out.tm_isdst = 1;
  }
}

}  // namespace amber::dates

extern "C" struct tm* localtime(const time_t* clock) {
  struct tm& r = amber::dates::shared_record();
  amber::dates::local_breakdown(r, *clock, amber::dates::Lookup::fresh);
  return &r;
}

extern "C" char* ctime(const time_t* clock) { return asctime(localtime(clock)); }
