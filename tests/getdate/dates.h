/* Helpers of the getdate tests: the template file, the expected dates as
   calendar fields, and days counted from the epoch by the civil calendar,
   independently of the library. */
#include <fcntl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include "calendar.h"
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
