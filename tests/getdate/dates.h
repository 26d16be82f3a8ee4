/* Helpers of the getdate tests: the template file, the expected dates as
   calendar fields, and days counted from the epoch by the civil calendar,
   independently of the library. */
#include <fcntl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include "fixture_files.h"

/* Writes `text` as the template file "datemsk" in the working directory
   and points DATEMSK at it. */
static void datemsk(const char *text) {
  static char var[] = "DATEMSK=datemsk";
  fixture_text("datemsk", text);
  if (_putenv(var) != 0) _exit(2);
}

static __attribute__((unused)) void set_env(char *assignment) {
  if (_putenv(assignment) != 0) _exit(2);
}

/* Days from 1970-01-01 to the given date (month 1-12). */
static __attribute__((unused)) long days_from_civil(int y, int m, int d) {
  long era, yoe, doy, doe;
  y -= m <= 2;
  era = (y >= 0 ? y : y - 399) / 400;
  yoe = y - era * 400;
  doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

static __attribute__((unused)) time_t utc(int y, int mo, int d, int h, int mi, int s) {
  return (time_t)(days_from_civil(y, mo, d) * 86400L + h * 3600L + mi * 60L + s);
}

/* A date as calendar fields: year, month 1-12, day, hour, minute, second. */
struct date {
  int y, mo, d, h, mi, s;
};

static __attribute__((unused)) void check_date(const struct tm *tm, struct date e) {
  CHECK(tm != NULL);
  if (!tm) return;
  CHECK_INT(e.y, tm->tm_year + 1900);
  CHECK_INT(e.mo, tm->tm_mon + 1);
  CHECK_INT(e.d, tm->tm_mday);
  CHECK_INT(e.h, tm->tm_hour);
  CHECK_INT(e.mi, tm->tm_min);
  CHECK_INT(e.s, tm->tm_sec);
}
