// The time of day through the high-resolution timer's control request.
#include "system/hrtime.h"

#include <errno.h>

#include "kernel/syscall.h"
#include "kernel/user_copy.h"

namespace host::system {
namespace {

constexpr int hrt_tofd = 1, clk_std = 1;
constexpr int clock_realtime = 0;
constexpr u32 nano = 1000000000u;

struct hrtime_record {
  u32 seconds;
  i32 remainder;
  u32 resolution;  // units of the remainder per second
};
static_assert(sizeof(hrtime_record) == 12);

struct linux_timespec {
  i32 sec, nsec;
};

}  // namespace

int hrtcntl(int cmd, int clk, void*, void* hrtime) {
  if (cmd != hrt_tofd || clk != clk_std) {
    errno = EINVAL;
    return -1;
  }
  hrtime_record r;
  // The record is input as well as output: the caller's resolution must be read before the time
  // can be scaled to it.
  if (!user_copy(&r, hrtime, sizeof r)) return -1;
  // The upper bound keeps the remainder below 1000000000, which fits its signed 32 bits.
  if (r.resolution == 0 || r.resolution > nano) {
    errno = EINVAL;
    return -1;
  }
  linux_timespec now;
  i32 k = call(nr::clock_gettime, clock_realtime, &now);
  if (failed(k)) return fail(k);
  r.seconds = static_cast<u32>(now.sec);
  // The product can near 10^18, hence the 64-bit step. With 500000000 ns and resolution 1000 the
  // remainder is 500; fractions are cut off.
  r.remainder = static_cast<i32>(static_cast<amber::u64>(now.nsec) *
                                 r.resolution / nano);
  return user_copy(hrtime, &r, sizeof r) ? 0 : -1;
}

}  // namespace host::system
