/* getdate and the zone: %Z names, the daylight-saving state of the
   result with and without a zone in the text, a zone whose daylight-saving
   name is empty, and a date before the epoch, which mktime cannot give. */
// build-flags: -fno-builtin
#include "harness.h"
#include <time.h>

#include "dates.h"

struct row {
  char *tz;
  const char *templates;
  const char *input;
  int err;
  struct date want;
  int isdst;
  time_t when;
};

#define US "TZ=EST5EDT,M3.2.0,M11.1.0"
#define FULL "%Y-%m-%d %H:%M\n%Y-%m-%d %H:%M %Z\n"

static struct row rows[] = {
    {US, FULL, "2030-07-01 12:00", 0, {2030, 7, 1, 12, 0, 0}, 1, 0},
    {US, FULL, "2030-01-10 12:00", 0, {2030, 1, 10, 12, 0, 0}, 0, 0},
    {US, FULL, "2030-07-01 12:00 EDT", 0, {2030, 7, 1, 12, 0, 0}, 1, 0},
    {US, FULL, "2030-01-10 12:00 est", 0, {2030, 1, 10, 12, 0, 0}, 0, 0},
    {US, FULL, "2030-07-01 12:00 EST", 8},
    {US, FULL, "2030-01-10 12:00 EDT", 8},
    {US, FULL, "2030-01-10 12:00 CET", 7},
    /* Both names are in use here, so text without one does not match %Z. */
    {US, "%H:%M %Z\n", "10:00", 7},
    /* Without daylight-saving time the second name is empty and matches
       anything; it then disagrees with the state of the result. */
    {"TZ=JST-9", "%Y-%m-%d %H:%M %Z\n", "2030-07-01 10:00 JST", 0,
     {2030, 7, 1, 10, 0, 0}, 0, 0},
    {"TZ=JST-9", "%H:%M %Z\n", "10:00", 8},
    /* 09:00 on 1 January 1970 in Japan is time 0; midnight is before it. */
    {"TZ=JST-9", FULL, "1970-01-01 09:00", 0, {1970, 1, 1, 9, 0, 0}, 0, 0},
    {"TZ=JST-9", FULL, "1970-01-01 00:00", 8},
};

int main(void) {
  unsigned i;
  rows[0].when = utc(2030, 7, 1, 16, 0, 0);
  rows[1].when = utc(2030, 1, 10, 17, 0, 0);
  rows[2].when = rows[0].when;
  rows[3].when = rows[1].when;
  rows[8].when = utc(2030, 7, 1, 1, 0, 0);
  rows[10].when = 0;
  for (i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    const struct row *r = &rows[i];
    struct tm *tm;
    test_case(r->input);
    set_env(r->tz);
    datemsk(r->templates);
    getdate_err = 0;
    tm = getdate(r->input);
    if (r->err) {
      CHECK(tm == NULL);
      CHECK_INT(r->err, getdate_err);
      continue;
    }
    check_date(tm, r->want);
    if (!tm) continue;
    CHECK_INT(r->isdst, tm->tm_isdst);
    CHECK_INT(r->when, mktime(tm));
  }
  return test_end();
}
