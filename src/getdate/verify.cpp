// Completing the working date from the fields the text gave: the date
// fields in order of size, then the checks, then the time of day.
#include "getdate/calendar.h"
#include "getdate/state.h"

namespace amber::getdate {
namespace {

void set_date(struct tm& t, const Fields& f) {
  if (f.year) {
    t.tm_year = f.year;
    t.tm_mon = 0;
    t.tm_mday = 1;
    recompute(t);
  }
  if (f.month) {
    t.tm_mday = 1;
    // With a year given, tm_mon is already 0 and this cannot fire; a bare March in June moves to
    // next year.
    if (f.month - 1 < t.tm_mon) ++t.tm_year;
    t.tm_mon = f.month - 1;
    recompute(t);
  }
  if (f.day) {
    // A given year or month has already set the day to 1, so only a day without them rolls over: 5
    // on the 20th means next month.
    if (f.day < t.tm_mday && ++t.tm_mon == 12) {
      t.tm_mon = 0;
      ++t.tm_year;
    }
    t.tm_mday = f.day;
    recompute(t);
  }
  // Counts forward 0 to 6 days from the date set so far: Monday (2) from a Wednesday (3) adds 5.
  if (f.weekday) adddays(t, (f.weekday - 1 - t.tm_wday + 7) % 7);
}

bool consistent(const struct tm& t, const Fields& f) {
  if (f.day && (f.day != t.tm_mday || f.day > month_length(t))) return false;
  if (f.hour && parser.hour) return false;
  return (f.hour != 0) == (parser.meridian != 0);
}

int seconds_of(int h, int m, int s) { return (h * 60 + m) * 60 + s; }

}  // namespace

bool verify(const Fields& f) {
  struct tm& t = *parser.ct;
  set_date(t, f);
  if (!consistent(t, f)) {
    ++parser.wrong_input;
    return false;
  }
  int hour = 0;
  // The remainder makes 12 am hour 0 and 12 pm hour 12.
  if (parser.meridian) hour = f.hour % 12 + (parser.meridian == pm ? 12 : 0);
  if (parser.hour) hour = parser.hour - 1;
  const int minute = f.minute ? f.minute - 1 : 0;
  const int second = f.second ? f.second - 1 : 0;
  const bool date_given = f.year || f.month || f.day || f.weekday;
  if (!date_given &&
      seconds_of(hour, minute, second) < seconds_of(t.tm_hour, t.tm_min, t.tm_sec))
    hour += 24;
  // A date alone leaves hour at 0 and these tests false, so the working time of day is kept.
  if (hour != 0 || parser.hour || f.minute || f.second || f.hour) {
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
  }
  t.tm_isdst = f.zone ? f.zone - 1 : 0;
  return true;
}

}  // namespace amber::getdate
