/* strftime in the C locale: every conversion on fixed dates, week numbers
   at year ends, fields out of range, the size limit and odd formats. */
#include "harness.h"
#include <string.h>
#include <time.h>

/* 2000-02-29 13:05:09, a Tuesday, day 59 of a leap year. */
static const struct tm leap_day = {9, 5, 13, 29, 1, 100, 2, 59, 0};
/* 2021-01-01 00:00:00, a Friday: ISO week 53 of 2020. */
static const struct tm new_year = {0, 0, 0, 1, 0, 121, 5, 0, 0};
/* 2008-12-29 09:00:00, a Monday: ISO week 1 of 2009. */
static const struct tm late_dec = {0, 0, 9, 29, 11, 108, 1, 363, 0};
/* 1999-01-03 00:00:00, a Sunday. */
static const struct tm first_sunday = {0, 0, 0, 3, 0, 99, 0, 2, 0};

static void conversions(void) {
  static const struct {
    const char *format;
    const struct tm *t;
    const char *expect;
  } cases[] = {
      {"%a %A %b %B %h", &leap_day, "Tue Tuesday Feb February Feb"},
      {"%c", &leap_day, "Tue Feb 29 13:05:09 2000"},
      {"%C %y %Y", &leap_day, "20 00 2000"},
      {"%d %e %j %m", &leap_day, "29 29 060 02"},
      {"%d|%e|%j", &new_year, "01| 1|001"},
      {"%D %x %X %T", &leap_day, "02/29/00 02/29/00 13:05:09 13:05:09"},
      {"%H %I %M %S %p", &leap_day, "13 01 05 09 PM"},
      {"%H %I %p", &new_year, "00 12 AM"},
      {"%I %p", &late_dec, "09 AM"},
      {"%r|%R", &leap_day, "01:05:09 PM|13:05"},
      {"%n%t%%", &leap_day, "\n\t%"},
      {"%u %w", &leap_day, "2 2"},
      {"%u %w", &first_sunday, "7 0"},
      {"%U %W %V %G %g", &leap_day, "09 09 09 2000 00"},
      {"%U %W %V %G %g", &new_year, "00 00 53 2020 20"},
      {"%U %W %V %G %g", &late_dec, "52 52 01 2009 09"},
      {"%U %W", &first_sunday, "01 00"},
      {"%Ec %EX %Oy %OH", &leap_day, "Tue Feb 29 13:05:09 2000 13:05:09 00 13"},
      {"%Z", &leap_day, "GMT"},
      {"plain text", &leap_day, "plain text"},
      {"%q%", &leap_day, "%q%"},
      {"", &leap_day, ""},
  };
  unsigned i;
  char buf[128];
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    size_t n;
    test_case(cases[i].format);
    memset(buf, 'x', sizeof buf);
    n = strftime(buf, sizeof buf, cases[i].format, cases[i].t);
    CHECK_STR(cases[i].expect, buf);
    CHECK_INT(strlen(cases[i].expect), n);
  }
  test_case(NULL);
}

/* Out-of-range fields never index past the name tables. */
static void out_of_range(void) {
  struct tm t = leap_day;
  char buf[64];
  t.tm_mon = 12;
  t.tm_wday = -1;
  strftime(buf, sizeof buf, "%b %B %a %A", &t);
  CHECK_STR("? ? ? ?", buf);
  t = leap_day;
  t.tm_isdst = -1;
  CHECK_INT(0, strftime(buf, sizeof buf, "%Z", &t));
  CHECK_STR("", buf);
}

/* The result and the NUL must fit; otherwise 0. An empty result fits
   in one byte. */
static void size_limit(void) {
  char buf[32];
  memset(buf, 'x', sizeof buf);
  CHECK_INT(10, strftime(buf, 11, "%Y-%m-%d", &leap_day));
  CHECK_STR("2000-02-29", buf);
  CHECK_INT(0, strftime(buf, 10, "%Y-%m-%d", &leap_day));
  CHECK_INT(0, strftime(buf, 5, "abcdefgh", &leap_day));
  {
    const char *empty = ""; /* through a variable: gcc warns on a literal */
    CHECK_INT(0, strftime(buf, 0, empty, &leap_day));
    buf[0] = 'x';
    CHECK_INT(0, strftime(buf, 1, empty, &leap_day));
    CHECK_STR("", buf);
  }
}

int main(void) {
  conversions();
  out_of_range();
  size_limit();
  return test_end();
}
