// bench-args: 1000000
// bench-icount-args: 100000
/* localtime and mktime of spread times, TZ: TZ=EST5EDT,M3.2.0,M11.1.0. */
#include "time_loop.h"

int main(int argc, char **argv) {
  static char tz[] = "TZ=EST5EDT,M3.2.0,M11.1.0";
  return time_loop(argc, argv, tz[0] ? tz : NULL, 1);
}
