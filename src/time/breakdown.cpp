// offtime and gmtime: days and seconds of the day, then the year by steps
// from 1970 and the month by steps through the month lengths.
#include "time/breakdown.h"

#include "time/record.h"

namespace amber::dates {

constexpr i32 day_seconds = 86400;

void offtime(struct tm& out, time_t clock, i64 offset) {
  i64 days = clock / day_seconds;
  i64 secs = clock % day_seconds + offset;
  if (secs < 0) {
    secs += day_seconds;
    --days;
  } else if (secs >= day_seconds) {
    secs -= day_seconds;
    ++days;
  }
  if (secs < 0 || secs >= day_seconds) {
    // Only an offset of a day or more gets here.
    i64 q = secs / day_seconds;
    secs -= q * day_seconds;
    days += q;
    if (secs < 0) {
      secs += day_seconds;
      --days;
    }
  }
  const i32 s = static_cast<i32>(secs);
  out.tm_hour = s / 3600;
  out.tm_min = s % 3600 / 60;
  out.tm_sec = s % 60;

  // Far below the range of an int: at most about 50,000 days either way.
  i32 d = static_cast<i32>(days);
  i32 wday = (d + 4) % 7;  // 1 January 1970 was a Thursday
  out.tm_wday = wday < 0 ? wday + 7 : wday;

  i32 year = 1970;
  if (d >= 0) {
    while (d >= __year_lengths[leap(year)]) d -= __year_lengths[leap(year++)];
  } else {
    while (d < 0) d += __year_lengths[leap(--year)];
  }
  out.tm_year = year - 1900;
  out.tm_yday = d;

  const int* lengths = __mon_lengths[leap(year)];
  i32 mon = 0;
  while (d >= lengths[mon]) d -= lengths[mon++];
  out.tm_mon = mon;
  out.tm_mday = d + 1;
  out.tm_isdst = 0;
}

}  // namespace amber::dates

extern "C" struct tm* gmtime(const time_t* clock) {
  struct tm& r = amber::dates::shared_record();
  amber::dates::offtime(r, *clock, 0);
  return &r;
}
