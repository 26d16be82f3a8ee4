/* getdate against a clock the test sets (time() is replaced): every
   conversion, the rules that fill what the text leaves out, the checks
   that make input invalid, and the calendar edges (December, leap days),
   in a zone without daylight-saving time. */
// build-flags: -fno-builtin
#include "harness.h"
#include <string.h>
#include <time.h>

#include "dates.h"

static time_t clock_now;

time_t time(time_t *t) {
  if (t) *t = clock_now;
  return clock_now;
}

struct row {
  struct date now;
  const char *templates;
  const char *input;
  int err; /* 0: the date below */
  struct date want;
};

/* Tuesday 15 December 2026, 10:30:00. */
#define DEC15 {2026, 12, 15, 10, 30, 0}

static const struct row rows[] = {
    /* A time alone: today, or tomorrow when it has passed. */
    {DEC15, "%H:%M\n", "10:31", 0, {2026, 12, 15, 10, 31, 0}},
    {DEC15, "%H:%M\n", "10:30", 0, {2026, 12, 15, 10, 30, 0}},
    {DEC15, "%H:%M\n", "10:29", 0, {2026, 12, 16, 10, 29, 0}},
    {{2026, 12, 31, 23, 0, 0}, "%H:%M\n", "22:00", 0, {2027, 1, 1, 22, 0, 0}},
    {DEC15, "%H:%M:%S\n", "10:30:05", 0, {2026, 12, 15, 10, 30, 5}},
    {DEC15, "%M\n", "45", 0, {2026, 12, 16, 0, 45, 0}},
    {DEC15, "%T\n", "23:59:59", 0, {2026, 12, 15, 23, 59, 59}},
    {DEC15, "%R\n", "07:00", 0, {2026, 12, 16, 7, 0, 0}},
    /* The 12-hour clock: 12 AM is midnight, 12 PM noon. */
    {DEC15, "%I %p\n", "12 am", 0, {2026, 12, 16, 0, 0, 0}},
    {DEC15, "%I %p\n", "12 PM", 0, {2026, 12, 15, 12, 0, 0}},
    {DEC15, "%I:%M %p\n", "11:15 pm", 0, {2026, 12, 15, 23, 15, 0}},
    {DEC15, "%r\n", "01:02:03 PM", 0, {2026, 12, 15, 13, 2, 3}},
    {DEC15, "%I\n", "3", 8},
    {DEC15, "%H %p\n", "10 am", 8},
    {DEC15, "%p\n", "pm", 8},
    {DEC15, "%H %I %p\n", "10 10 am", 8},
    /* Dates keep the current time of day. */
    {DEC15, "%m/%d\n", "03/01", 0, {2027, 3, 1, 10, 30, 0}},
    {DEC15, "%m/%d\n", "12/20", 0, {2026, 12, 20, 10, 30, 0}},
    {DEC15, "%m/%d\n", "12/01", 0, {2026, 12, 1, 10, 30, 0}},
    {DEC15, "%d\n", "20", 0, {2026, 12, 20, 10, 30, 0}},
    {DEC15, "%d\n", "15", 0, {2026, 12, 15, 10, 30, 0}},
    {DEC15, "%d\n", "5", 0, {2027, 1, 5, 10, 30, 0}},
    {{2026, 11, 15, 9, 0, 0}, "%d\n", "3", 0, {2026, 12, 3, 9, 0, 0}},
    {{2026, 11, 15, 9, 0, 0}, "%e\n", "31", 8},
    {DEC15, "%B\n", "january", 0, {2027, 1, 1, 10, 30, 0}},
    {DEC15, "%b %d\n", "Dec 24", 0, {2026, 12, 24, 10, 30, 0}},
    {DEC15, "%h %d\n", "dec 24", 0, {2026, 12, 24, 10, 30, 0}},
    {DEC15, "%d %B\n", "31 april", 8},
    {DEC15, "%d %B\n", "30 april", 0, {2027, 4, 30, 10, 30, 0}},
    /* 29 February: not in 2027, but in 2028 when the year advances. */
    {DEC15, "%m/%d\n", "02/29", 8},
    {{2027, 12, 15, 10, 30, 0}, "%m/%d\n", "02/29", 0, {2028, 2, 29, 10, 30, 0}},
    {DEC15, "%Y %m %d\n", "2028 02 29", 0, {2028, 2, 29, 10, 30, 0}},
    {DEC15, "%Y %m %d\n", "2100 02 28", 8}, /* beyond the years of %Y */
    {DEC15, "%Y %m %d\n", "2027 02 29", 8},
    /* Weekdays: today, or the next such day. */
    {DEC15, "%A\n", "tuesday", 0, {2026, 12, 15, 10, 30, 0}},
    {DEC15, "%A\n", "FRIDAY", 0, {2026, 12, 18, 10, 30, 0}},
    {DEC15, "%A\n", "Monday", 0, {2026, 12, 21, 10, 30, 0}},
    {DEC15, "%a\n", "SUN", 0, {2026, 12, 20, 10, 30, 0}},
    {DEC15, "%w\n", "2", 0, {2026, 12, 15, 10, 30, 0}},
    {DEC15, "%w\n", "4", 0, {2026, 12, 17, 10, 30, 0}},
    {DEC15, "%w\n", "7", 7},
    {{2026, 12, 31, 8, 0, 0}, "%A\n", "friday", 0, {2027, 1, 1, 8, 0, 0}},
    {DEC15, "%A %d\n", "friday 18", 0, {2026, 12, 18, 10, 30, 0}},
    {DEC15, "%A %d\n", "friday 19", 8},
    {DEC15, "%A %H:%M\n", "friday 08:00", 0, {2026, 12, 18, 8, 0, 0}},
    /* Years. */
    {DEC15, "%Y\n", "2030", 0, {2030, 1, 1, 10, 30, 0}},
    {DEC15, "%Y\n", "1970", 0, {1970, 1, 1, 10, 30, 0}},
    {DEC15, "%Y\n", "2037", 0, {2037, 1, 1, 10, 30, 0}},
    {DEC15, "%Y\n", "1969", 8},
    {DEC15, "%Y\n", "2038", 8},
    {DEC15, "%Y\n", "x", 8},
    {DEC15, "%y\n", "37", 0, {2037, 1, 1, 10, 30, 0}},
    {DEC15, "%y\n", "0", 0, {2000, 1, 1, 10, 30, 0}},
    {DEC15, "%y\n", "38", 8},
    {DEC15, "%y\n", "99", 8},
    {{1999, 6, 1, 12, 0, 0}, "%y\n", "99", 0, {1999, 1, 1, 12, 0, 0}},
    {{1999, 6, 1, 12, 0, 0}, "%y\n", "70", 0, {1970, 1, 1, 12, 0, 0}},
    {{1999, 6, 1, 12, 0, 0}, "%y\n", "37", 8},
    /* The nested forms and the C locale's formats. */
    {DEC15, "%D\n", "12/25/26", 0, {2026, 12, 25, 10, 30, 0}},
    {DEC15, "%x\n", "12/25/26", 0, {2026, 12, 25, 10, 30, 0}},
    {DEC15, "%X\n", "08:00:00", 0, {2026, 12, 16, 8, 0, 0}},
    {DEC15, "%c\n", "Fri Dec 25 08:00:00 2026", 0, {2026, 12, 25, 8, 0, 0}},
    {DEC15, "%c\n", "Sat Dec 25 08:00:00 2026", 8},
    /* Literal characters, %%, %n, %t, and white space. */
    {DEC15, "now\n", "NOW", 0, {2026, 12, 16, 0, 0, 0}},
    {DEC15, "at %H\n", "AT 11", 0, {2026, 12, 15, 11, 0, 0}},
    {DEC15, "at %H\n", "on 11", 7},
    {DEC15, "%H%%%M\n", "10%45", 0, {2026, 12, 15, 10, 45, 0}},
    {DEC15, "%H%t%M\n", "10\t45", 0, {2026, 12, 15, 10, 45, 0}},
    {DEC15, "%H%n%M\n", "10\n45", 0, {2026, 12, 15, 10, 45, 0}},
    {DEC15, "%H:%M\n", " \t10 :\t 45  \n", 0, {2026, 12, 15, 10, 45, 0}},
    {DEC15, "%H:%M\n", "10\n:45", 7},
    {DEC15, "%H %M\n", "1045", 0, {2026, 12, 15, 10, 45, 0}},
    {DEC15, "%H - %M\n", "10-45", 0, {2026, 12, 15, 10, 45, 0}},
    {DEC15, "%H:%M\n", "10:45 extra", 7},
    /* Numbers out of range do not match; an unknown conversion is invalid. */
    {DEC15, "%H:%M\n", "24:00", 7},
    {DEC15, "%H:%M\n", "10:60", 7},
    {DEC15, "%m/%d\n", "13/01", 7},
    {DEC15, "%d\n", "0", 7},
    {DEC15, "%d\n", "32", 7},
    {DEC15, "%S\n", "x", 7},
    {DEC15, "%q\n", "q", 8},
    {DEC15, "%H%\n", "10", 8},
    /* A field given twice must agree. */
    {DEC15, "%m %B\n", "3 march", 0, {2027, 3, 1, 10, 30, 0}},
    {DEC15, "%m %B\n", "3 april", 8},
    /* Templates are tried in order; empty lines are skipped; invalid input
       found by an earlier template turns "no match" into 8. */
    {DEC15, "%H:%M\n\n%m/%d\n", "12/25", 0, {2026, 12, 25, 10, 30, 0}},
    {DEC15, "%m/%d\n%H:%M\n", "11:00", 0, {2026, 12, 15, 11, 0, 0}},
    {DEC15, "%Y\n%H:%M\n", "1969", 8},
    {DEC15, "%Y\nnothing\n", "2038", 8},
    {DEC15, "%Y\n%H", "2038", 8},
    {DEC15, "%H:%M\n%m/%d", "10:31", 0, {2026, 12, 15, 10, 31, 0}},
    {DEC15, "%H:%M\n%m/%d", "12/25", 5},
    {DEC15, "", "10:00", 7},
};

int main(void) {
  unsigned i;
  set_env("TZ=UTC0");
  for (i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    const struct row *r = &rows[i];
    struct tm *tm;
    test_case(r->input);
    clock_now = utc(r->now.y, r->now.mo, r->now.d, r->now.h, r->now.mi, r->now.s);
    datemsk(r->templates);
    getdate_err = 99;
    tm = getdate(r->input);
    if (r->err) {
      CHECK(tm == NULL);
      CHECK_INT(r->err, getdate_err);
      continue;
    }
    CHECK_INT(99, getdate_err);
    check_date(tm, r->want);
    if (!tm) continue;
    CHECK_INT(0, tm->tm_isdst);
    CHECK_INT((days_from_civil(r->want.y, r->want.mo, r->want.d) + 4) % 7, tm->tm_wday);
    CHECK_INT(days_from_civil(r->want.y, r->want.mo, r->want.d) -
                  days_from_civil(r->want.y, 1, 1), tm->tm_yday);
    /* The result is the shared record of localtime. */
    CHECK(tm == localtime(&clock_now));
  }
  test_case(NULL);
  CHECK(&getdate_err == &_getdate_err);
  return test_end();
}
