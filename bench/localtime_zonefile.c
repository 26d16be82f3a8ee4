// bench-args: 1000000
// bench-icount-args: 10000
/* localtime of spread times, TZ: TZ=:America/New_York. */
#include "time_loop.h"

int main(int argc, char **argv) {
  static char tz[] = "TZ=:America/New_York";
  return time_loop(argc, argv, tz[0] ? tz : NULL, 0);
}
