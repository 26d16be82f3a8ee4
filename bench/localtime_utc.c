// bench-args: 1000000
// bench-icount-args: 100000
/* localtime of spread times, TZ: NULL. */
#include "time_loop.h"

int main(int argc, char **argv) {
  static char tz[] = "";
  return time_loop(argc, argv, tz[0] ? tz : NULL, 0);
}
