// Program-counter sampling on the profiling clock: SIGPROF every 10 ms of
// CPU time, tapped by the host before the program's own disposition.
#include <errno.h>
#include <signal.h>
#include <sys/hostcalls.h>

#include "kernel/syscall.h"
#include "signal/state.h"

using namespace host;
using amber::u64;

namespace host::profile {
namespace {

struct State {
  unsigned short* buf;
  u32 counters;
  u32 offset;
  u32 scale;
};
State state;

constexpr int itimer_prof = 2;
constexpr long tick_usec = 10000;

struct itimerval {
  long interval_sec, interval_usec, value_sec, value_usec;
};

void sample(u32 pc) {
  if (pc < state.offset) return;
  u64 index = (static_cast<u64>((pc - state.offset) >> 1) * state.scale) >> 16;
  if (index < state.counters) ++state.buf[index];
}

int set_clock(long usec) {
  itimerval t{0, usec, 0, usec};
  return result(call(nr::setitimer, itimer_prof, &t, nullptr));
}

}  // namespace
}  // namespace host::profile

extern "C" int _profil(unsigned short* buf, unsigned bufsiz, unsigned offset,
                       unsigned scale) {
  using namespace host::profile;
  if (set_clock(0) < 0) return -1;
  if (scale <= 1 || !buf) {
    state = {};
    return sig::set_tap(SIGPROF, nullptr);
  }
  state = {buf, bufsiz / 2, offset, scale};
  if (sig::set_tap(SIGPROF, sample) < 0) return -1;
  return set_clock(tick_usec);
}
