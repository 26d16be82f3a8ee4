// Date arithmetic on the working date, whose tm_yday counts from 1.
#pragma once

#include <time.h>

namespace amber::getdate {

// Gregorian leap years of the calendar year.
constexpr bool leap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int days(int year) { return leap(year) ? 366 : 365; }

// The weekday of 1 January of `year`, 0 = Sunday.
constexpr int jan1(int year) {
  int d = 4 + year + (year + 3) / 4;
  if (year > 1800) d = d - (year - 1701) / 100 + (year - 1601) / 400;
  if (year > 1752) d = d + 3;
  return d % 7;
}
static_assert(jan1(1970) == 4 && jan1(2000) == 6 && jan1(2026) == 4 &&
              jan1(2037) == 4 && jan1(2100) == 5);

inline int calendar_year(const struct tm& t) { return t.tm_year + 1900; }

inline int month_length(const struct tm& t) {
  return __mon_lengths[leap(calendar_year(t))][t.tm_mon];
}

// Day of the year and weekday from the year, month and day.
inline void recompute(struct tm& t) {
  const int y = calendar_year(t);
  const int* before = leap(y) ? __lyday_to_month : __yday_to_month;
  t.tm_yday = before[t.tm_mon] + t.tm_mday;
  t.tm_wday = (jan1(y) + t.tm_yday - 1) % 7;
}

// Moves the date n (0-6) days on.
inline void adddays(struct tm& t, int n) {
  t.tm_yday += n;
  if (t.tm_yday > days(calendar_year(t))) {
    t.tm_yday -= days(calendar_year(t));
    ++t.tm_year;
  }
  int d = t.tm_yday, m = 0;
  const bool l = leap(calendar_year(t));
  while (d > __mon_lengths[l][m]) d -= __mon_lengths[l][m++];
  t.tm_mon = m;
  t.tm_mday = d;
  t.tm_wday = (jan1(calendar_year(t)) + t.tm_yday - 1) % 7;
}

}  // namespace amber::getdate
