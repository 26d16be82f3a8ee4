/* The loop shared by the local-time benchmarks: converts n times spread
   over 1970-2037 under the TZ given, and checks a sum so the work stays. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int time_loop(int argc, char **argv, char *tz, int with_mktime) {
  long n = argc > 1 ? atol(argv[1]) : 1000000;
  unsigned long sum = 0;
  long i;
  if (tz) putenv(tz);
  for (i = 0; i < n; i++) {
    time_t t = (time_t)((unsigned long)i * 2654435761UL % 2145916800UL);
    struct tm *r = localtime(&t);
    sum += (unsigned long)(r->tm_hour + r->tm_mday + r->tm_isdst);
    if (with_mktime) {
      struct tm copy = *r;
      copy.tm_isdst = -1;
      sum += (unsigned long)mktime(&copy);
    }
  }
  printf("%lu\n", sum);
  return 0;
}
