// demo: date prints the time now and a fixed time in several zones
// demo-run: $prog; TZ=:America/New_York $prog 1710054000; TZ=JST-9 $prog 2147483647; TZ=CET-1CEST,M3.5.0,M10.5.0/3 $prog 1719828000
/* date [SECONDS]: the local time (now, or the given seconds since 1970)
   as ctime gives it, with the zone name and offset, and the UTC time. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(int argc, char **argv) {
  time_t t = argc > 1 ? (time_t)atol(argv[1]) : time(NULL);
  struct tm *local = localtime(&t);
  int dst = local->tm_isdst > 0;
  long west = dst ? altzone : timezone;
  char *text = asctime(local);
  printf("%.24s %s (UTC%c%02ld:%02ld)\n", text, tzname[dst],
         west > 0 ? '-' : '+', labs(west) / 3600, labs(west) % 3600 / 60);
  printf("%.24s UTC\n", asctime(gmtime(&t)));
  return 0;
}
