/* getdate on the real clock: a time later or earlier than now, today's
   and another weekday, today's and an earlier day of the month, an earlier
   month. The expected dates are computed here from the current time, so
   that they hold on any day. */
// build-flags: -fno-builtin
#include "harness.h"
#include <stdio.h>
#include <time.h>

#include "dates.h"

static const int month_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

static int leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

static int length_of(int y, int mo) {
  return mo == 2 && leap(y) ? 29 : month_days[mo - 1];
}

static struct date civil(time_t t) {
  struct date d;
  struct tm *tm = gmtime(&t);
  d.y = tm->tm_year + 1900;
  d.mo = tm->tm_mon + 1;
  d.d = tm->tm_mday;
  d.h = tm->tm_hour;
  d.mi = tm->tm_min;
  d.s = tm->tm_sec;
  return d;
}

static void check_day(const struct tm *tm, int y, int mo, int d) {
  CHECK(tm != NULL);
  if (!tm) return;
  CHECK_INT(y, tm->tm_year + 1900);
  CHECK_INT(mo, tm->tm_mon + 1);
  CHECK_INT(d, tm->tm_mday);
}

/* "%H:%M" of now + offset: today when not yet passed, else tomorrow. */
static void time_of_day(time_t now, int offset) {
  char text[8];
  time_t at = now + offset, midnight = now - now % 86400, want;
  struct date d = civil(at);
  test_case(offset > 0 ? "later time" : "earlier time");
  sprintf(text, "%02d:%02d", d.h, d.mi);
  want = midnight + d.h * 3600 + d.mi * 60;
  if (want < now) want += 86400;
  datemsk("%H:%M\n");
  {
    struct tm *tm = getdate(text);
    struct date w = civil(want);
    check_date(tm, w);
  }
}

int main(void) {
  static const char *days[7] = {"sunday", "monday", "tuesday", "wednesday",
                                "thursday", "friday", "saturday"};
  time_t now;
  struct date today;
  int wday;
  char text[16];
  set_env("TZ=UTC0");
  now = time(NULL);
  today = civil(now);
  wday = (int)((days_from_civil(today.y, today.mo, today.d) + 4) % 7);

  time_of_day(now, 180);
  time_of_day(now, -180);

  test_case("today's weekday");
  datemsk("%A\n");
  check_day(getdate(days[wday]), today.y, today.mo, today.d);
  test_case("weekday in three days");
  {
    struct date d = civil(now + 3 * 86400);
    check_day(getdate(days[(wday + 3) % 7]), d.y, d.mo, d.d);
  }

  datemsk("%d\n");
  test_case("today's day");
  sprintf(text, "%d", today.d);
  check_day(getdate(text), today.y, today.mo, today.d);
  if (today.d > 1) {
    /* An earlier day is in the next month, if that month has it. */
    int y = today.mo == 12 ? today.y + 1 : today.y, mo = today.mo % 12 + 1;
    struct tm *tm;
    test_case("earlier day");
    sprintf(text, "%d", today.d - 1);
    getdate_err = 0;
    tm = getdate(text);
    if (today.d - 1 <= length_of(y, mo)) {
      check_day(tm, y, mo, today.d - 1);
    } else {
      CHECK(tm == NULL);
      CHECK_INT(8, getdate_err);
    }
  }

  test_case("earlier month");
  datemsk("%m\n");
  {
    int mo = today.mo == 1 ? 12 : today.mo - 1;
    sprintf(text, "%d", mo);
    check_day(getdate(text), today.mo == 1 ? today.y : today.y + 1, mo, 1);
  }
  return test_end();
}
