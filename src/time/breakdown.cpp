// offtime and gmtime: days and seconds of the day, then the Gregorian date
// of the day count in closed form.
#include "time/breakdown.h"

#include "time/record.h"

namespace amber::dates {

constexpr i32 day_seconds = 86400;
constexpr i32 days_to_1970 = 719468;  // from 0000-03-01 to 1970-01-01
constexpr u32 days_per_era = 146097;  // 400 Gregorian years

namespace {

// The last few breakdowns made, by the local second they are of: local-time
// conversion breaks the same second down more than once (for the year of a
// rule, for the result, and again in mktime's steps).
struct Memo {
  struct Entry {
    bool valid = false;
    i64 second;  // clock + offset
    struct tm result;
  };
  Entry entries[4];
  unsigned next = 0;  // the entry to replace
};
Memo memo;

// Field by field: a record assignment would be a call to memcpy.
void copy(struct tm& to, const struct tm& from) {
  to.tm_sec = from.tm_sec;
  to.tm_min = from.tm_min;
  to.tm_hour = from.tm_hour;
  to.tm_mday = from.tm_mday;
  to.tm_mon = from.tm_mon;
  to.tm_year = from.tm_year;
  to.tm_wday = from.tm_wday;
  to.tm_yday = from.tm_yday;
  to.tm_isdst = from.tm_isdst;
}

void breakdown(struct tm& out, time_t clock, i64 offset) {
  // At most about 50,000 days either way, far inside an int.
  i32 days = clock / day_seconds;
  i64 secs = i64{clock % day_seconds} + offset;
  if (secs < 0) {
    secs += day_seconds;
    --days;
  } else if (secs >= day_seconds) {
    secs -= day_seconds;
    ++days;
  }
  if (secs < 0 || secs >= day_seconds) {
    // Only an offset of a day or more gets here.
    const i64 q = secs / day_seconds;
    secs -= q * day_seconds;
    days += static_cast<i32>(q);
    if (secs < 0) {
      secs += day_seconds;
      --days;
    }
  }
  const i32 s = static_cast<i32>(secs);
  out.tm_hour = s / 3600;
  out.tm_min = s % 3600 / 60;
  out.tm_sec = s % 60;

  const i32 d = days;
  const i32 wday = (d + 4) % 7;  // 1 January 1970 was a Thursday
  out.tm_wday = wday < 0 ? wday + 7 : wday;

  // The date from the day count in closed form, counting from 1 March of
  // year 0 so that the leap day ends each counted year: 400-year eras,
  // years within the era, then days within the year and month.
  const u32 z = static_cast<u32>(d + days_to_1970);  // positive in range
  const u32 era = z / days_per_era;
  const u32 doe = z - era * days_per_era;
  const u32 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const u32 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);  // from 1 March
  const u32 mp = (5 * doy + 2) / 153;                        // 0 is March
  const bool next_year = mp >= 10;                           // January, February
  const i32 year = static_cast<i32>(era * 400 + yoe) + next_year;
  out.tm_year = year - 1900;
  out.tm_yday = static_cast<i32>(next_year ? doy - 306 : doy + 59 + leap(year));
  out.tm_mon = static_cast<i32>(next_year ? mp - 10 : mp + 2);
  out.tm_mday = static_cast<i32>(doy - (153 * mp + 2) / 5 + 1);
  out.tm_isdst = 0;
}

}  // namespace

void offtime(struct tm& out, time_t clock, i64 offset) {
  const i64 second = clock + offset;
  for (const Memo::Entry& e : memo.entries) {
    if (e.valid && e.second == second) {
      copy(out, e.result);
      return;
    }
  }
  Memo::Entry& e = memo.entries[memo.next];
  memo.next = (memo.next + 1) % 4;
  breakdown(e.result, clock, offset);
  e.second = second;
  e.valid = true;
  copy(out, e.result);
}

}  // namespace amber::dates

extern "C" struct tm* gmtime(const time_t* clock) {
  struct tm& r = amber::dates::shared_record();
  amber::dates::offtime(r, *clock, 0);
  return &r;
}
