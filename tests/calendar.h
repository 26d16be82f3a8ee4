/* Dates worked out independently of the library under test: the days from
   1970-01-01 to a Gregorian date, and a broken-down time from its fields. */
#ifndef AMBER_TEST_CALENDAR_H
#define AMBER_TEST_CALENDAR_H

#include <time.h>

/* Days from 1970-01-01 to a date (month 1-12), for any year. */
static __attribute__((unused)) long days_from_civil(long y, int m, int d) {
  long era, yoe, doy, doe;
  y -= m <= 2;
  era = (y >= 0 ? y : y - 399) / 400;
  yoe = y - era * 400;
  doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

/* A broken-down time (month 1-12), seconds 0, with the given isdst. */
static __attribute__((unused)) struct tm tm_date(int year, int mon, int mday, int hour, int min,
                                                 int isdst) {
  struct tm t = {0};
  t.tm_year = year - 1900;
  t.tm_mon = mon - 1;
  t.tm_mday = mday;
  t.tm_hour = hour;
  t.tm_min = min;
  t.tm_isdst = isdst;
  return t;
}

#endif
