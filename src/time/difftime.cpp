// difftime: both times become doubles first, so every 32-bit pair is exact.
#include <time.h>

extern "C" double difftime(time_t t1, time_t t0) {
  return static_cast<double>(t1) - static_cast<double>(t0);
}
