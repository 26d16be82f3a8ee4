// bench-args: 100000
// bench-icount-args: 10000
// bench-setup: printf '%%H:%%M\n%%I:%%M %%p\n%%A %%H:%%M\n%%b %%d\n%%B %%d %%Y\n%%m/%%d/%%Y %%I:%%M %%p\n%%Y-%%m-%%d %%H:%%M:%%S\n' > datemsk
/* getdate over a file of seven templates, with texts matched by the first,
   a middle and the last template in turn, TZ=UTC0. */
#define _XOPEN_SOURCE 700
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(int argc, char **argv) {
  static char tz[] = "TZ=UTC0", msk[] = "DATEMSK=datemsk";
  static const char *const texts[] = {"10:30", "Friday 08:15", "2031-02-28 06:07:08"};
  long n = argc > 1 ? atol(argv[1]) : 100000, i, sum = 0;
  putenv(tz);
  putenv(msk);
  for (i = 0; i < n; i++) {
    struct tm *tm = getdate(texts[i % 3]);
    if (!tm) {
      printf("getdate failed: %d\n", getdate_err);
      return 1;
    }
    sum += tm->tm_min;
  }
  printf("%ld\n", sum);
  return 0;
}
