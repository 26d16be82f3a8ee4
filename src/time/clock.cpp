// clock: processor time of the process and its waited-for children, in
// microseconds since the first call. The tick rate is read once, from HZ.
#include <sys/times.h>
#include <time.h>

#include "support/types.h"

namespace {

using amber::u32;

constexpr int default_rate = 100;
u32 first;  // the tick total at the first call that saw ticks
int rate;   // ticks per second, 0 until the first call

}  // namespace

extern "C" clock_t clock(void) {
  if (rate == 0) {
    rate = _abi_gethz();
    if (rate == 0) rate = default_rate;
  }
  struct tms t;
  if (_times(&t) == -1) return -1;
  // Tick counts wrap like the 32-bit values they are.
  const u32 total = static_cast<u32>(t.tms_utime) + static_cast<u32>(t.tms_stime) +
                    static_cast<u32>(t.tms_cutime) + static_cast<u32>(t.tms_cstime);
  if (first == 0) first = total;
  return static_cast<clock_t>((total - first) * static_cast<u32>(1000000 / rate));
}
