/* gmtime, asctime, difftime, and mktime with TZ unset: the breakdown table,
   the fixed text, round trips over the whole range, month normalisation and
   the overflow checks. */
// build-flags: -fno-builtin
#include "harness.h"
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

// Checks the C time conversions in both directions against fixed tables, a calendar counted
// independently and round trips, out to the limits of a 32-bit time. The helpers check_tm and date
// take full years and months from 0, and convert the year to the 1900-based tm_year. gmtime hands
// back one shared record, so tests that feed its result to mktime, which writes to its argument,
// copy it first. main sets TZ before any group runs, because mktime and ctime work in local time.
struct when {
  long t;
  int year, mon, mday, hour, min, sec, wday, yday;
};

static void check_tm(const struct when *w, const struct tm *r) {
  CHECK_INT(w->year - 1900, r->tm_year);
  CHECK_INT(w->mon, r->tm_mon);
  CHECK_INT(w->mday, r->tm_mday);
  CHECK_INT(w->hour, r->tm_hour);
  CHECK_INT(w->min, r->tm_min);
  CHECK_INT(w->sec, r->tm_sec);
  CHECK_INT(w->wday, r->tm_wday);
  CHECK_INT(w->yday, r->tm_yday);
  CHECK_INT(0, r->tm_isdst);
}

static void gmtime_table(void) {
  // Negative times must round down to the day before: -1 is day -1 plus 86399 seconds, so
  // 23:59:59, whereas -86400 is exactly that day's midnight. The entries for 2000 pin the leap day
  // of a century year divisible by 400, at yday 59.
  static const struct when cases[] = {
      {0, 1970, 0, 1, 0, 0, 0, 4, 0},
      {-1, 1969, 11, 31, 23, 59, 59, 3, 364},
      {2147483647L, 2038, 0, 19, 3, 14, 7, 2, 18},
      {-2147483647L - 1, 1901, 11, 13, 20, 45, 52, 5, 346},
      {951782400L, 2000, 1, 29, 0, 0, 0, 2, 59},
      {951868800L, 2000, 2, 1, 0, 0, 0, 3, 60},
      {978220800L, 2000, 11, 31, 0, 0, 0, 0, 365},
      {68169600L, 1972, 1, 29, 0, 0, 0, 2, 59},
      {-86400, 1969, 11, 31, 0, 0, 0, 3, 364},
      {-86401, 1969, 11, 30, 23, 59, 59, 2, 363},
      {1709164799L, 2024, 1, 28, 23, 59, 59, 3, 58},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    time_t t = cases[i].t;
    struct tm *r = gmtime(&t);
    test_case("gmtime");
    check_tm(&cases[i], r);
    CHECK(r == gmtime(&t)); /* one shared record */
  }
  test_case(NULL);
}

/* Every day of the 32-bit range against a calendar counted a day at a
   time, at the first and the last second of the day. */
static void calendar_walk(void) {
  static const int len[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The state for day -24855, Saturday 14 December 1901, the first whole day in range: it starts
  // at -2147472000, 11648 seconds after the lowest time. The walk only counts on from these
  // values, so they must change together with the starting day.
  int year = 1901, mon = 11, mday = 14, wday = 6, yday = 347, bad = 0;
  long day;
  // Day 24854 ends at second 2147471999. Day 24855 is left out because its last second would not
  // fit in 32 bits.
  for (day = -24855; day <= 24854; day++) {
    int leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    long secs[2];
    int k;
    secs[0] = day * 86400;
    secs[1] = day * 86400 + 86399;
    for (k = 0; k < 2; k++) {
      time_t t = secs[k];
      struct tm *r = gmtime(&t);
      // The multiples of k give 00:00:00 for the first second and 23:59:59 for the last. bad++ is
      // reached on every mismatch, so all are counted but only the first five are reported field
      // by field.
      if ((r->tm_year != year - 1900 || r->tm_mon != mon || r->tm_mday != mday ||
           r->tm_wday != wday || r->tm_yday != yday || r->tm_hour != 23 * k ||
           r->tm_min != 59 * k || r->tm_sec != 59 * k) &&
          bad++ < 5) {
        static char label[32];
        sprintf(label, "%04d-%02d-%02d", year, mon + 1, mday);
        test_case(label);
        CHECK_INT(year - 1900, r->tm_year);
        CHECK_INT(mon, r->tm_mon);
        CHECK_INT(mday, r->tm_mday);
        CHECK_INT(wday, r->tm_wday);
        CHECK_INT(yday, r->tm_yday);
        CHECK_INT(23 * k, r->tm_hour);
        CHECK_INT(59 * k, r->tm_sec);
        test_case(NULL);
      }
    }
    wday = (wday + 1) % 7;
    yday++;
    // leap still describes the day just tested, so 29 February is allowed before the month
    // advances. yday was stepped above, so its reset on 1 January has to come after that.
    if (++mday > len[mon] + (mon == 1 && leap)) {
      mday = 1;
      if (++mon == 12) {
        mon = 0;
        year++;
        yday = 0;
      }
    }
  }
  CHECK_INT(0, bad);
}

static void asctime_table(void) {
  static const struct {
    struct tm tm;
    const char *text;
  } cases[] = {
      {{0, 0, 0, 1, 0, 70, 4, 0, 0}, "Thu Jan  1 00:00:00 1970\n"},
      {{7, 14, 3, 19, 0, 138, 2, 18, 0}, "Tue Jan 19 03:14:07 2038\n"},
      {{59, 59, 23, 31, 11, 99, 5, 364, 0}, "Fri Dec 31 23:59:59 1999\n"},
      {{5, 4, 9, 29, 1, 100, 2, 59, 0}, "Tue Feb 29 09:04:05 2000\n"},
      {{0, 0, 0, 9, 6, 1, 2, 0, 0}, "Tue Jul  9 00:00:00 1901\n"},
      {{0, 0, 12, 10, 5, 105, 6, 0, 0}, "Sat Jun 10 12:00:00 2005\n"},
      /* Out-of-range fields give odd characters but stay in 26 bytes, and
         names outside the tables are "???". */
      {{0, 0, 0, 1, 12, 70, 7, 0, 0}, "??? ???  1 00:00:00 1970\n"},
      {{0, 0, 0, 1, -1, 70, -1, 0, 0}, "??? ???  1 00:00:00 1970\n"},
      {{0, 0, 0, 123, 0, 70, 0, 0, 0}, "Sun Jan 23 00:00:00 1970\n"},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char *s = asctime(&cases[i].tm);
    test_case(cases[i].text);
    CHECK_MEM(cases[i].text, 26, s, 26); /* includes the NUL */
  }
  test_case(NULL);
  {
    /* Huge fields never write past the buffer's NUL. */
    struct tm big = {INT_MAX, INT_MIN, INT_MAX, INT_MIN, 0, INT_MAX, 0, 0, 0};
    // The columns are fixed whatever the values: colons at 13 and 16, newline at 24, NUL at 25.
    char *s = asctime(&big);
    CHECK_INT(0, s[25]);
    CHECK_INT('\n', s[24]);
    CHECK_INT(':', s[13]);
    CHECK_INT(':', s[16]);
  }
  {
    time_t t = 0;
    CHECK_STR("Thu Jan  1 00:00:00 1970\n", ctime(&t));
  }
}

static void difftime_cases(void) {
  // The true difference needs 33 bits as a signed value; subtracting in a 32-bit long would wrap
  // to -1.
  CHECK(difftime(2147483647L, -2147483647L - 1) == 4294967295.0);
  CHECK(difftime(-2147483647L - 1, 2147483647L) == -4294967295.0);
  CHECK(difftime(5, 7) == -2.0);
}

static void round_trips(void) {
  long t;
  int bad = 0;
  // The step is 11 days and 49583 seconds, so the time of day shifts at each pass as well as the
  // date. It starts at 0 because mktime is expected to fail before 1970.
  for (t = 0; t >= 0 && t <= 2147483647L; t += 999983L) {
    time_t in = t, out;
    struct tm copy = *gmtime(&in);
    copy.tm_isdst = -1;
    out = mktime(&copy);
    if (out != in) bad++;
    // Leaves before the increment could overflow a 32-bit long, which the loop condition would
    // test too late.
    if (t > 2147483647L - 999983L) break;
  }
  CHECK_INT(0, bad);
  {
    static const long edges[] = {0, 1, 59, 86399, 86400, 951782400L, 2147483646L,
                                 2147483647L, 1234567890L};
    unsigned i;
    for (i = 0; i < sizeof edges / sizeof edges[0]; i++) {
      time_t in = edges[i];
      // tm_isdst keeps gmtime's 0 here, while the loop above passes -1.
      struct tm copy = *gmtime(&in);
      test_case("edge round trip");
      CHECK_INT(in, mktime(&copy));
      CHECK_INT(0, copy.tm_isdst);
    }
    test_case(NULL);
  }
}

// Fields are stored unchecked, so callers can pass values out of range. tm_wday and tm_yday start
// at 0, and a tm_isdst of -1 leaves the daylight-saving decision to mktime.
static struct tm date(int year, int mon, int mday, int hour, int min, int sec) {
  struct tm t;
  memset(&t, 0, sizeof t);
  t.tm_year = year - 1900;
  t.tm_mon = mon;
  t.tm_mday = mday;
  t.tm_hour = hour;
  t.tm_min = min;
  t.tm_sec = sec;
  t.tm_isdst = -1;
  return t;
}

static void mktime_normalising(void) {
  // Month 14 is one year and two months on: March 2000, yday 31 + 29 = 60.
  struct tm t = date(1999, 14, 1, 0, 0, 0);
  CHECK_INT(951868800L, mktime(&t)); /* 2000-03-01 */
  CHECK_INT(2, t.tm_mon);
  CHECK_INT(100, t.tm_year);
  CHECK_INT(60, t.tm_yday);
  t = date(2000, -1, 1, 0, 0, 0);
  CHECK_INT(944006400L, mktime(&t)); /* 1999-12-01 */
  CHECK_INT(11, t.tm_mon);
  CHECK_INT(99, t.tm_year);
  t = date(2000, -12, 1, 0, 0, 0);
  CHECK_INT(915148800L, mktime(&t)); /* 1999-01-01 */
  CHECK_INT(0, t.tm_mon);
  // Division truncates toward zero, so -13 / 12 is -1 with remainder -1 and one more year must be
  // borrowed, giving December 1998. Month -12 above divides evenly and must not borrow.
  t = date(2000, -13, 1, 0, 0, 0);
  CHECK_INT(912470400L, mktime(&t)); /* 1998-12-01 */
  CHECK_INT(11, t.tm_mon);
  CHECK_INT(98, t.tm_year);
  t = date(2000, 2, 0, 0, 0, 0); /* day 0 of March: 29 February */
  CHECK_INT(951782400L, mktime(&t));
  CHECK_INT(1, t.tm_mon);
  CHECK_INT(29, t.tm_mday);
  t = date(2000, 1, 29, 0, 0, 3600);
  CHECK_INT(951782400L + 3600, mktime(&t));
  CHECK_INT(1, t.tm_hour);
  CHECK_INT(0, t.tm_sec);
  // Hour -1 borrows through day, month and year, to 23:00 on Friday 31 December 1999.
  t = date(2000, 0, 1, -1, 0, 0);
  CHECK_INT(946684800L - 3600, mktime(&t));
  CHECK_INT(1999 - 1900, t.tm_year);
  CHECK_INT(5, t.tm_wday);
}

static void mktime_failures(void) {
  // "after 2038" is one second too far, at 2147483648. "seconds sum" adds INT_MAX to a minute that
  // already starts at 2147483640, so the sum itself exceeds 32 bits.
  static const struct {
    const char *name;
    int year, mon, mday, hour, min, sec;
  } cases[] = {
      {"before 1970", 1969, 11, 31, 23, 59, 59},
      {"after 2038", 2038, 0, 19, 3, 14, 8},
      {"far future", 2100, 0, 1, 0, 0, 0},
      {"day overflow", 1970, 0, INT_MAX, 0, 0, 0},
      {"day INT_MIN", 1970, 0, INT_MIN, 0, 0, 0},
      {"hour overflow", 1970, 0, 1, INT_MAX, 0, 0},
      {"minute underflow", 1970, 0, 1, 0, INT_MIN, 0},
      {"month INT_MIN", 1970, INT_MIN, 1, 0, 0, 0},
      {"seconds sum", 2038, 0, 19, 3, 14, INT_MAX},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    struct tm t = date(cases[i].year, cases[i].mon, cases[i].mday,
                       cases[i].hour, cases[i].min, cases[i].sec);
    test_case(cases[i].name);
    CHECK_INT(-1, mktime(&t));
  }
  test_case(NULL);
  {
    /* Year and month sums that would wrap. */
    struct tm t = date(1970, 0, 1, 0, 0, 0);
    t.tm_year = INT_MAX;
    CHECK_INT(-1, mktime(&t));
    // 24 months carry two years, and INT_MAX - 1 + 2 no longer fits an int.
    t.tm_year = INT_MAX - 1;
    t.tm_mon = 24;
    CHECK_INT(-1, mktime(&t));
    t.tm_year = INT_MIN;
    t.tm_mon = -1;
    CHECK_INT(-1, mktime(&t));
  }
  {
    /* The month normalisation stays written when a later step fails. */
    struct tm t = date(2040, 13, 1, 0, 0, 0);
    CHECK_INT(-1, mktime(&t));
    CHECK_INT(1, t.tm_mon);
    CHECK_INT(141, t.tm_year);
  }
  {
    /* The last second, and one past it by the seconds field. */
    struct tm t = date(2038, 0, 19, 3, 14, 7);
    CHECK_INT(2147483647L, mktime(&t));
    t = date(1970, 0, 1, 0, 0, 0);
    // INT_MAX seconds counted from the epoch land exactly on the last valid second, so this is
    // accepted.
    t.tm_sec = INT_MAX;
    CHECK_INT(INT_MAX, mktime(&t));
  }
}

/* mktime leaves the shared record as gmtime left it. */
static void shared_record_kept(void) {
  time_t a = 1000000000L;
  // r points at the shared record, so no other gmtime call may come before the checks. They expect
  // 2001-09-09, hour 1, not the 2010 date given to mktime.
  struct tm *r = gmtime(&a), t = date(2010, 5, 1, 12, 0, 0);
  CHECK_INT(1275393600L, mktime(&t));
  CHECK_INT(101, r->tm_year);
  CHECK_INT(8, r->tm_mon);
  CHECK_INT(9, r->tm_mday);
  CHECK_INT(1, r->tm_hour);
}

int main(void) {
  _putenv("TZ=");
  gmtime_table();
  calendar_walk();
  asctime_table();
  difftime_cases();
  round_trips();
  mktime_normalising();
  mktime_failures();
  shared_record_kept();
  return test_end();
}
