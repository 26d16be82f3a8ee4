/* TZ rule strings: the zone variables each shape of TZ gives, malformed
   strings and their fallbacks, the change edges of the built-in, ',' and
   ';' rules in several years, local time at the ends of the range, mktime's
   daylight-saving determination, and the storage of long names. */
// build-flags: -fno-builtin
#include "harness.h"
#include "calendar.h"
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static char tz_setting[128];

static void set_tz(const char *value) {
  strcpy(tz_setting, "TZ=");
  strcat(tz_setting, value);
  _putenv(tz_setting);
  tzset();
}

static const char *local_text(long t, int *isdst) {
  static char buf[32];
  time_t c = t;
  struct tm *r = localtime(&c);
  sprintf(buf, "%04d-%02d-%02d %02d:%02d:%02d", r->tm_year + 1900,
          r->tm_mon + 1, r->tm_mday, r->tm_hour, r->tm_min, r->tm_sec);
  *isdst = r->tm_isdst;
  return buf;
}

static void zone_variables(void) {
  static const struct {
    const char *tz, *std, *dst;
    long timezone, altzone;
    int daylight;
  } cases[] = {
      {"", "GMT", "   ", 0, 0, 0},
      {"EST5EDT", "EST", "EDT", 18000, 14400, 1},
      {"EST5", "EST", "   ", 18000, 18000, 0},
      {"JST-9", "JST", "   ", -32400, -32400, 0},
      {"NST3:30NDT", "NST", "NDT", 12600, 9000, 1},
      {"EST+5EDT4:30", "EST", "EDT", 18000, 16200, 1},
      {"XST-5:30:15", "XST", "   ", -19815, -19815, 0},
      {"AB5", "AB ", "   ", 18000, 18000, 0},
      {"AB5C", "AB ", "C  ", 18000, 14400, 1},
      {"E:S;T5", "E:S;T", "   ", 18000, 18000, 0},
      {"ABCDEFGH5IJKLMNOP", "ABCDEFGH", "IJKLMNOP", 18000, 14400, 1},
      {"EST5EDT,M3.2.0,M11.1.0", "EST", "EDT", 18000, 14400, 1},
      /* A ';' after the daylight-saving name is part of it, so 117 is its
         offset and the ',' rule that follows is malformed. */
      {"EST5EDT;117,299", "EST", "EDT;", 18000, 421200, 1},
      /* Unreadable names: GMT, and the offsets kept from the setting
         before ("PRV1": 3600 both, no daylight-saving time). */
      {"5EST", "GMT", "   ", 3600, 3600, 0},
      {"-EST5", "GMT", "   ", 3600, 3600, 0},
      {"\x80" "BC5", "GMT", "   ", 3600, 3600, 0},
      /* Unreadable offsets: what the reader stored stays. */
      {"EST", "GMT", "   ", 0, 3600, 0},
      {"EST 5", "GMT", "   ", 0, 3600, 0},
      {"EST5:", "GMT", "   ", 18000, 3600, 0},
      {"EST5:30:", "GMT", "   ", 19800, 3600, 0},
      /* An unreadable daylight-saving offset stays as stored. */
      {"EST5EDT+", "EST", "EDT", 18000, 0, 1},
      {"EST5EDT4:", "EST", "EDT", 18000, 14400, 1},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].tz);
    set_tz("PRV1");
    set_tz(cases[i].tz);
    CHECK_STR(cases[i].std, _tzname[0]);
    CHECK_STR(cases[i].dst, _tzname[1]);
    CHECK_INT(cases[i].timezone, _timezone);
    CHECK_INT(cases[i].altzone, _altzone);
    CHECK_INT(cases[i].daylight, _daylight);
  }
  test_case(NULL);
  _putenv("TZ=");
  tzset();
  CHECK_STR("GMT", _tzname[0]);
  CHECK_INT(0, _timezone);
}

/* Local time one second before and at each change. */
static void change_edges(void) {
  static const struct {
    const char *tz;
    long t;
    const char *before;
    int before_dst;
    const char *at;
    int at_dst;
  } cases[] = {
      {"EST5EDT", 1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
      {"EST5EDT", 1730613600L, "2024-11-03 01:59:59", 1, "2024-11-03 01:00:00", 0},
      {"EST5EDT", 1173596400L, "2007-03-11 01:59:59", 0, "2007-03-11 03:00:00", 1},
      {"EST5EDT", 1143961200L, "2006-04-02 01:59:59", 0, "2006-04-02 03:00:00", 1},
      {"EST5EDT", 923209200L, "1999-04-04 01:59:59", 0, "1999-04-04 03:00:00", 1},
      {"EST5EDT", 941349600L, "1999-10-31 01:59:59", 1, "1999-10-31 01:00:00", 0},
      {"EST5EDT", 126687600L, "1974-01-06 01:59:59", 0, "1974-01-06 03:00:00", 1},
      {"EST5EDT", 2140668000L, "2037-11-01 01:59:59", 1, "2037-11-01 01:00:00", 0},
      {"EST5EDT,M3.2.0,M11.1.0", 1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
      {"EST5EDT,M3.2.0,M11.1.0", 1730613600L, "2024-11-03 01:59:59", 1, "2024-11-03 01:00:00", 0},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1711846800L, "2024-03-31 01:59:59", 0, "2024-03-31 03:00:00", 1},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1729990800L, "2024-10-27 02:59:59", 1, "2024-10-27 02:00:00", 0},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", 1712419200L, "2024-04-07 02:59:59", 1, "2024-04-07 02:00:00", 0},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", 1728144000L, "2024-10-06 01:59:59", 0, "2024-10-06 03:00:00", 1},
      {"XST3XDT,J60,J300", 1709269200L, "2024-03-01 01:59:59", 0, "2024-03-01 03:00:00", 1},
      {"XST3XDT,J60,J300", 1677646800L, "2023-03-01 01:59:59", 0, "2023-03-01 03:00:00", 1},
      {"XST3XDT,59,300", 1709182800L, "2024-02-29 01:59:59", 0, "2024-02-29 03:00:00", 1},
      {"XST3XDT,59,300", 1677646800L, "2023-03-01 01:59:59", 0, "2023-03-01 03:00:00", 1},
      {"EST5EDT4;117/2:00,299/2:00", 1682578800L, "2023-04-27 01:59:59", 0, "2023-04-27 03:00:00", 1},
      {"EST5EDT4;117/2:00,299/2:00", 1698300000L, "2023-10-26 01:59:59", 1, "2023-10-26 01:00:00", 0},
      /* Malformed rules fall back to the built-in rules. */
      {"EST5EDT,M13.1.0,M11.1.0", 1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
      {"EST5EDT,M3.6.0,M11.1.0", 1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
      {"EST5EDT,M3.2.7,M11.1.0", 1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
      {"EST5EDT,M3.2,M11.1.0", 1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
      {"EST5EDT,M3.2.0", 1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
      {"EST5EDT,J366,J300", 1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
      {"EST5EDT,366,300", 1730613600L, "2024-11-03 01:59:59", 1, "2024-11-03 01:00:00", 0},
      {"EST5EDT,M3.2.0/x,M11.1.0", 1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
      {"EST5EDT4;117", 1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
      {"EST5EDT4;0,299", 1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
      {"EST5EDT4;117,367", 1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
      /* Text after an offset that is neither ';' nor ',' is ignored. */
      {"EST5EDT4xyz", 1730613600L, "2024-11-03 01:59:59", 1, "2024-11-03 01:00:00", 0},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    int dst;
    test_case(cases[i].tz);
    set_tz(cases[i].tz);
    CHECK_STR(cases[i].before, local_text(cases[i].t - 1, &dst));
    CHECK_INT(cases[i].before_dst, dst);
    CHECK_STR(cases[i].at, local_text(cases[i].t, &dst));
    CHECK_INT(cases[i].at_dst, dst);
  }
  test_case(NULL);
}

/* The offsets are applied without wrapping at the ends of the range, and
   huge offsets never crash the breakdown. */
static void range_ends(void) {
  static const char *const huge[] = {"EST99999999999", "EST-99999999999EDT",
                                     "X2147483647:59:59Y-2147483648",
                                     "EST5EDT99999:99999:99999,M3.2.0,M11.1.0"};
  unsigned i;
  int dst;
  set_tz("JST-9");
  CHECK_STR("2038-01-19 12:14:07", local_text(2147483647L, &dst));
  set_tz("EST5");
  CHECK_STR("1901-12-13 15:45:52", local_text(-2147483647L - 1, &dst));
  set_tz("EST5EDT");
  CHECK_STR("1901-12-13 15:45:52", local_text(-2147483647L - 1, &dst));
  CHECK_STR("2038-01-18 22:14:07", local_text(2147483647L, &dst));
  for (i = 0; i < sizeof huge / sizeof huge[0]; i++) {
    static const long times[] = {-2147483647L - 1, 0, 2147483647L};
    unsigned j;
    test_case(huge[i]);
    set_tz(huge[i]);
    for (j = 0; j < 3; j++) {
      time_t t = times[j];
      struct tm *r = localtime(&t), copy;
      CHECK(r->tm_hour >= 0 && r->tm_hour < 24);
      CHECK(r->tm_mon >= 0 && r->tm_mon < 12);
      CHECK(r->tm_mday >= 1 && r->tm_mday <= 31);
      copy = *r;
      copy.tm_isdst = -1;
      mktime(&copy); /* any result; it must not crash */
    }
  }
  test_case(NULL);
}

static void mktime_daylight(void) {
  static const struct {
    const char *tz;
    int year, mon, mday, hour, min, isdst;
    long t;
    int hour_after, isdst_after;
  } cases[] = {
      {"EST5EDT", 2024, 7, 1, 12, 0, -1, 1719849600L, 12, 1},
      {"EST5EDT", 2024, 7, 1, 12, 0, 1, 1719849600L, 12, 1},
      {"EST5EDT", 2024, 7, 1, 12, 0, 0, 1719853200L, 13, 1},
      {"EST5EDT", 2024, 1, 15, 12, 0, -1, 1705338000L, 12, 0},
      {"EST5EDT", 2024, 1, 15, 12, 0, 1, 1705338000L - 3600, 11, 0},
      /* The hour after the end is taken as daylight-saving time. */
      {"EST5EDT", 2024, 11, 3, 1, 30, -1, 1730610000L + 1800, 1, 1},
      {"EST5EDT", 2024, 11, 3, 2, 30, -1, 1730613600L + 5400, 2, 0},
      {"EST5EDT,M3.2.0,M11.1.0", 2024, 7, 1, 12, 0, -1, 1719849600L, 12, 1},
      {"EST5EDT,M3.2.0,M11.1.0", 2024, 11, 3, 1, 30, -1, 1730610000L + 1800, 1, 1},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 2024, 7, 1, 12, 0, -1, 1719828000L, 12, 1},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", 2024, 1, 15, 11, 0, -1, 1705276800L, 11, 1},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", 2024, 7, 15, 10, 0, -1, 1721001600L, 10, 0},
      {"EST5", 2024, 7, 1, 12, 0, -1, 1719853200L, 12, 0},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    struct tm t = tm_date(cases[i].year, cases[i].mon, cases[i].mday,
                       cases[i].hour, cases[i].min, cases[i].isdst);
    test_case(cases[i].tz);
    set_tz(cases[i].tz);
    CHECK_INT(cases[i].t, mktime(&t));
    CHECK_INT(cases[i].hour_after, t.tm_hour);
    CHECK_INT(cases[i].isdst_after, t.tm_isdst);
    CHECK_INT(cases[i].min, t.tm_min);
  }
  test_case(NULL);
  /* Results before the epoch in local time fail. */
  set_tz("JST-9");
  {
    struct tm t = tm_date(1970, 1, 1, 8, 59, -1);
    CHECK_INT(-1, mktime(&t));
    t = tm_date(1970, 1, 1, 9, 0, -1);
    CHECK_INT(0, mktime(&t));
  }
}

/* The ',' rule breaks down into a record of its own: mktime on the shared
   record itself (as the date parser uses it) reads the caller's fields and
   flag, and mktime on another record leaves the shared one alone. */
static void shared_record(void) {
  time_t zero = 0, a = 1000000000L;
  struct tm *r, saved, mine;
  set_tz("CET-1CEST,M3.5.0,M10.5.0/3");
  r = localtime(&zero);
  r->tm_year = 124;
  r->tm_mon = 6;
  r->tm_mday = 1;
  r->tm_hour = 12;
  r->tm_min = 0;
  r->tm_sec = 0;
  r->tm_isdst = -1;
  CHECK_INT(1719828000L, mktime(r));
  CHECK_INT(12, r->tm_hour);
  CHECK_INT(1, r->tm_isdst);
  CHECK_INT(1, r->tm_wday);

  r = localtime(&a);
  saved = *r;
  mine = tm_date(2024, 7, 1, 12, 0, -1);
  CHECK_INT(1719828000L, mktime(&mine));
  CHECK_MEM(&saved, sizeof saved, r, sizeof *r);
  CHECK_STR("Sun Sep  9 03:46:40 2001\n", ctime(&a));
}

static int mallocs, fail_malloc;
static void *(*real_malloc)(size_t);
static void *counting_malloc(size_t n) {
  mallocs++;
  return fail_malloc ? NULL : real_malloc(n);
}
static void *freed[4];
static int frees;
static void (*real_free)(void *);
static void recording_free(void *p) {
  if (p && frees < 4) freed[frees++] = p;
  real_free(p);
}

/* Names longer than the buffers are allocated once, not at every call; a
   longer name leaves the buffer it outgrew valid (a program may still hold
   the pointer tzname gave it) and unreleased; after a failed allocation the
   names are still usable strings. */
static void name_storage(void) {
  int i;
  char *outgrown;
  real_malloc = _libc_malloc;
  real_free = _libc_free;
  _libc_malloc = counting_malloc;
  _libc_free = recording_free;
  set_tz("ABCD5EFGH");
  outgrown = _tzname[0];
  mallocs = 0;
  for (i = 0; i < 50; i++) {
    set_tz(i % 2 ? "ABCD5EFGH" : "XY5Z");
    CHECK_STR(i % 2 ? "ABCD" : "XY ", _tzname[0]);
    CHECK_STR(i % 2 ? "EFGH" : "Z  ", _tzname[1]);
  }
  CHECK_INT(0, mallocs);
  CHECK_INT(0, frees);
  set_tz("ABCDEFGHIJ5");
  CHECK_INT(1, mallocs);
  CHECK_STR("ABCDEFGHIJ", _tzname[0]);
  CHECK_INT(0, frees);
  CHECK_STR("ABCD", outgrown);

  fail_malloc = 1;
  set_tz("EST5");
  set_tz("ABCDEFGHIJKLMNOP5");
  CHECK_STR("GMT", _tzname[0]);
  set_tz("EST5LONGDAYLIGHTNAME");
  CHECK_STR("EST", _tzname[0]);
  CHECK_STR("   ", _tzname[1]);
  CHECK_INT(0, _daylight);
  fail_malloc = 0;
  _libc_malloc = real_malloc;
  _libc_free = real_free;
}

int main(void) {
  zone_variables();
  change_edges();
  range_ends();
  mktime_daylight();
  shared_record();
  name_storage();
  return test_end();
}
