// Program-counter sampling on the profiling clock: SIGPROF every 10 ms of
// CPU time, tapped by the host before the program's own disposition.
#include <errno.h>
#include <signal.h>
#include <sys/hostcalls.h>

#include "kernel/syscall.h"
#include "kernel/user_copy.h"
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

// The counter is updated through the guarded copy: the buffer is the
// program's, and may have been unmapped since profiling began.
void sample(u32 pc) {
  if (pc < state.offset) return;
  u64 index = (static_cast<u64>((pc - state.offset) >> 1) * state.scale) >> 16;
  if (index >= state.counters) return;
  unsigned short* counter = state.buf + index;
  unsigned short n;
  if (__host_user_copy(&n, counter, sizeof n) == 0) {
    ++n;
    __host_user_copy(counter, &n, sizeof n);
  }
}

// The buffer's first and last counters can be read and written.
bool usable(unsigned short* buf, u32 counters) {
  if (counters == 0) return true;
  unsigned short* last = buf + counters - 1;
  unsigned short first_value, last_value;
  return user_copy(&first_value, buf, 2) && user_copy(&last_value, last, 2) &&
         user_copy(buf, &first_value, 2) && user_copy(last, &last_value, 2);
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
  if (!usable(buf, bufsiz / 2)) return -1;
  state = {buf, bufsiz / 2, offset, scale};
  if (sig::set_tap(SIGPROF, sample) < 0) return -1;
  return set_clock(tick_usec);
}
