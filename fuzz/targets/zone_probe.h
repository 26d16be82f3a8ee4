/* What the time targets do once TZ is set: the zone variables are read
   through, and local time and mktime run at times across the whole range,
   around the epoch and at the ends, where rule and transition arithmetic
   is most likely to go wrong. */
#ifndef AMBER_FUZZ_ZONE_PROBE_H
#define AMBER_FUZZ_ZONE_PROBE_H

#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void zone_probe(void) {
  static const long times[] = {
      LONG_MIN, LONG_MIN + 86400, -2000000000L, -1, 0, 1, 68256000L,
      89424000L, 500000000L, 1000000000L, 1710054000L, 1730613600L,
      2000000000L, LONG_MAX - 86400, LONG_MAX};
  unsigned i;
  volatile unsigned sum = 0;
  tzset();
  sum += strlen(tzname[0]) + strlen(tzname[1]);
  for (i = 0; i < sizeof times / sizeof times[0]; i++) {
    time_t t = times[i];
    struct tm *r = localtime(&t);
    if (r) {
      struct tm copy = *r;
      copy.tm_isdst = -1;
      mktime(&copy);
      copy.tm_mon += 7;
      copy.tm_mday -= 40;
      copy.tm_isdst = 1;
      mktime(&copy);
    }
    sum += strlen(tzname[0]) + strlen(tzname[1]);
    sum += strlen(ctime(&t));
  }
  (void)sum;
}

#endif
