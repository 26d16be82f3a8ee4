// Process times, alarms, the clock and the traditional limits.
#include <errno.h>
#include <sys/times.h>
#include <ulimit.h>
#include <unistd.h>

#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "support/export.h"

using namespace host;

namespace host {
namespace {

// Wraps kernel time and resource-limit services in the traditional calls. _ulimit dispatches on
// its command: the limits are read into a local record, and the file-size setter writes that
// record back changed. File sizes convert between bytes and 512-byte blocks, and an unknown
// command ends at EINVAL.
constexpr int rlimit_fsize = 1, rlimit_data = 2, rlimit_nofile = 7;
constexpr unsigned long infinity = ~0ul;
constexpr long block = 512;

// The kernel fills and reads this record directly, so the order and width of its fields are fixed.
struct rlimit {
  unsigned long cur, max;
};

}  // namespace
}  // namespace host

// Linux may give a tick count that looks like a failure: only -EFAULT is.
extern "C" clock_t _times(struct tms* buf) {
  i32 r = call(nr::times, buf);
  constexpr i32 efault = -14;
  return r == efault ? fail(r) : r;
}
AMBER_WEAK_ALIAS(_times, times);

extern "C" unsigned _alarm(unsigned seconds) {
  return static_cast<unsigned>(call(nr::alarm, seconds));
}
AMBER_WEAK_ALIAS(_alarm, alarm);

extern "C" int _stime(const time_t* t) {
  struct {
    long sec, usec;
  } tv;
  time_t seconds;
  // The guarded copy makes an unreadable pointer return -1 instead of faulting here.
  if (!user_copy(&seconds, t, sizeof seconds)) return -1;
  tv = {seconds, 0};
  return result(call(nr::settimeofday, &tv, nullptr));
}
AMBER_WEAK_ALIAS(_stime, stime);

extern "C" long _ulimit(int cmd, ...) {
  __builtin_va_list ap;
  __builtin_va_start(ap, cmd);
  long value = __builtin_va_arg(ap, long);
  __builtin_va_end(ap);
  rlimit rl;
  switch (cmd) {
    case UL_GETFSIZE: {
      i32 r = call(nr::ugetrlimit, rlimit_fsize, &rl);
      if (failed(r)) return fail(r);
      // A limit of 1048576 bytes reads as 2048 blocks.
      return rl.cur == infinity || rl.cur / block > 0x7fffffff
                 ? 0x7fffffffL
                 : static_cast<long>(rl.cur / block);
    }
    case UL_SETFSIZE: {
      if (value < 0) break;
      i32 r = call(nr::ugetrlimit, rlimit_fsize, &rl);
      if (failed(r)) return fail(r);
      // Only the soft limit changes. With 32-bit longs 8388608 blocks would wrap to 0 bytes, so
      // counts above 8388607 become unlimited.
      rl.cur = static_cast<unsigned long>(value) * block;
      if (value > static_cast<long>(infinity / block)) rl.cur = infinity;
      r = call(nr::setrlimit, rlimit_fsize, &rl);
      return failed(r) ? fail(r) : value;
    }
    case UL_GMEMLIM: {
      i32 r = call(nr::ugetrlimit, rlimit_data, &rl);
      if (failed(r)) return fail(r);
      // brk with 0 reports the current break without moving it; a break of 0x08100000 and a limit
      // of 0x01000000 give 0x09100000.
      unsigned long brk = static_cast<unsigned long>(call(nr::brk, 0));
      unsigned long top = rl.cur == infinity || rl.cur > 0x7fffffff - brk
                              ? 0x7fffffff
                              : brk + rl.cur;
      return static_cast<long>(top);
    }
    case UL_GDESLIM: {
      i32 r = call(nr::ugetrlimit, rlimit_nofile, &rl);
      if (failed(r)) return fail(r);
      return rl.cur > 0x7fffffff ? 0x7fffffffL : static_cast<long>(rl.cur);
    }
  }
  errno = EINVAL;
  return -1;
}
AMBER_WEAK_ALIAS(_ulimit, ulimit);
