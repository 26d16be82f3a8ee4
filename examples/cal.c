// demo: cal prints a month's calendar
// demo-run: $prog 2 2024; $prog 12 1999; $prog 1 2038
/* cal [MONTH YEAR]: the calendar of a month (this month by default),
   weeks from Sunday, with the weekdays from mktime. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static const char *const months[] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

int main(int argc, char **argv) {
  time_t now = time(NULL);
  struct tm first = *localtime(&now), probe;
  int mon = first.tm_mon, year = first.tm_year, days, d;
  char title[40];
  if (argc > 2) {
    mon = atoi(argv[1]) - 1;
    year = atoi(argv[2]) - 1900;
  }
  if (mon < 0 || mon > 11) {
    fprintf(stderr, "cal: month must be 1-12\n");
    return 2;
  }
  memset(&first, 0, sizeof first);
  first.tm_mday = 1;
  first.tm_mon = mon;
  first.tm_year = year;
  first.tm_hour = 12;
  first.tm_isdst = -1;
  if (mktime(&first) == -1) {
    fprintf(stderr, "cal: %d is outside 1970-2037\n", year + 1900);
    return 1;
  }
  /* The month's length: day 0 of the next month, where mktime reaches it;
     January 2038 ends past the last second a time_t holds. */
  probe = first;
  probe.tm_mon++;
  probe.tm_mday = 0;
  days = mktime(&probe) != -1 ? probe.tm_mday : 31;

  sprintf(title, "%s %d", months[mon], year + 1900);
  printf("%*s\n", (int)(20 + strlen(title)) / 2, title);
  printf("Su Mo Tu We Th Fr Sa\n");
  printf("%*s", 3 * first.tm_wday, "");
  for (d = 1; d <= days; d++) {
    int wday = (first.tm_wday + d - 1) % 7;
    printf("%2d%s", d, wday == 6 || d == days ? "\n" : " ");
  }
  return 0;
}
