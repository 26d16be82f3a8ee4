/* The host's time data: time(), the zone variables' defaults and their
   aliases, the calendar tables, the built-in daylight-saving rules checked
   against the real United States change dates, and __huge_val. */
// build-flags: -no-pie
// memcheck: skip (passes bad pointers on purpose)
#include "harness.h"
#include <errno.h>
#include <math.h>
#include <string.h>
#include <time.h>

static void clock_now(void) {
  time_t stored = 0, now = time(NULL);
  CHECK(now > 1600000000L);
  CHECK(time(&stored) >= now);
  CHECK(stored >= now && stored - now < 5);
  errno = 0;
  CHECK_INT(-1, time((time_t *)8));
  CHECK_INT(EFAULT, errno);
}

/* A program built without PIC gets its own copy of the variables; the
   aliases must still name the same storage. */
static void zone_defaults(void) {
  CHECK_STR("GMT", _tzname[0]);
  CHECK_STR("   ", _tzname[1]);
  CHECK_INT(0, _timezone);
  CHECK_INT(0, _altzone);
  CHECK_INT(0, _daylight);
  CHECK(&tzname[0] == &_tzname[0]);
  CHECK(&timezone == &_timezone);
  CHECK(&altzone == &_altzone);
  CHECK(&daylight == &_daylight);
  _timezone = 18000;
  CHECK_INT(18000, timezone);
  _timezone = 0;
}

static int leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

static void calendar(void) {
  int y, m;
  CHECK_INT(365, __year_lengths[0]);
  CHECK_INT(366, __year_lengths[1]);
  CHECK_INT(28, __mon_lengths[0][1]);
  CHECK_INT(29, __mon_lengths[1][1]);
  CHECK_INT(31, __mon_lengths[0][11]);
  for (y = 0; y < 2; y++) {
    const int *before = y ? __lyday_to_month : __yday_to_month;
    int sum = 0;
    for (m = 0; m < 12; m++) {
      CHECK_INT(sum, before[m]);
      sum += __mon_lengths[y][m];
    }
    CHECK_INT(__year_lengths[y], sum);
  }
  CHECK_INT(59, __yday_to_month[2]);
  CHECK_INT(60, __lyday_to_month[2]);
}

/* The built-in rules as the zone code applies them: the row for the year,
   then the last Sunday on or before each day (shifted past 28 February in
   years divisible by 4). Returns the month and day of the Sunday. */
static void change_day(int year, int which, int *mon, int *mday) {
  int tm_year = year - 1900, r = 0, day, jan1, wday, yday, l = leap(year), m;
  long days = 0;
  while (__daytab[r][0] > tm_year) r++;
  day = __daytab[r][which];
  for (m = 1970; m < year; m++) days += __year_lengths[leap(m)];
  jan1 = (int)((days + 4) % 7);
  if (day >= 58 && tm_year % 4 == 0) day++;
  yday = day;
  wday = (jan1 + yday) % 7;
  day = day - wday;
  for (m = 0; day >= __mon_lengths[l][m]; m++) day -= __mon_lengths[l][m];
  *mon = m + 1;
  *mday = day + 1;
}

static void daylight_rules(void) {
  static const struct {
    int year, start_mon, start_day, end_mon, end_day;
  } cases[] = {
      /* Sundays on the latest day a row allows, leap years among them. */
      {1970, 4, 26, 10, 25}, {1972, 4, 30, 10, 29}, {1973, 4, 29, 10, 28},
      {1974, 1, 6, 10, 27},  {1975, 2, 23, 10, 26}, {1976, 4, 25, 10, 31},
      {1986, 4, 27, 10, 26}, {1987, 4, 5, 10, 25},  {1999, 4, 4, 10, 31},
      {2000, 4, 2, 10, 29},  {2004, 4, 4, 10, 31},  {2006, 4, 2, 10, 29},
      {2007, 3, 11, 11, 4},  {2010, 3, 14, 11, 7},  {2012, 3, 11, 11, 4},
      {2024, 3, 10, 11, 3},  {2037, 3, 8, 11, 1},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    int mon, mday;
    test_case("daylight-saving year");
    change_day(cases[i].year, 1, &mon, &mday);
    CHECK_INT(cases[i].start_mon * 100 + cases[i].start_day, mon * 100 + mday);
    change_day(cases[i].year, 2, &mon, &mday);
    CHECK_INT(cases[i].end_mon * 100 + cases[i].end_day, mon * 100 + mday);
  }
  test_case(NULL);
  /* Rows run from the newest and the last one covers every year. */
  for (i = 1; __daytab[i - 1][0] > -2147483647 - 1; i++)
    CHECK(__daytab[i][0] < __daytab[i - 1][0]);
}

static void overflow_value(void) {
  static const unsigned char inf_bits[8] = {0, 0, 0, 0, 0, 0, 0xf0, 0x7f};
  CHECK_MEM(inf_bits, 8, &__huge_val, 8);
  CHECK(HUGE_VAL > 1.7976931348623157e308);
}

int main(void) {
  clock_now();
  zone_defaults();
  calendar();
  daylight_rules();
  overflow_value();
  return test_end();
}
