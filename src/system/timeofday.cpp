// The time of day in seconds and microseconds, read through the
// high-resolution timer's control request and set through stime.
#include <errno.h>
#include <sys/hostcalls.h>
#include <sys/time.h>
#include <unistd.h>

namespace {
constexpr int hrtsys = 109, hrtcntl_request = 0;
constexpr long usec_per_sec = 1000000;
static_assert(sizeof(hrtimes_t) == 12);
}  // namespace

extern "C" int _abi_hrtcntl(int cmd, int clk, void* interval, void* hrtime) {
  return _abi_syscall(hrtsys, hrtcntl_request, cmd, clk, interval, hrtime);
}

extern "C" int _abi_gettimeofday(struct timeval* tp) {
  if (!tp) return 0;
  hrtimes_t now = {0, 0, usec_per_sec};
  if (_abi_hrtcntl(HRT_TOFD, CLK_STD, nullptr, &now) != 0) return -1;
  tp->tv_sec = static_cast<long>(now.hrt_sec);
  tp->tv_usec = now.hrt_rem;
  return 0;
}

extern "C" int _abi_settimeofday(struct timeval* tp) {
  if (!tp) return 0;
  long sec = tp->tv_sec, usec = tp->tv_usec;
  bool round_up = usec >= usec_per_sec / 2;
  // The last second cannot be rounded up without wrapping to 1901.
  if (sec < 0 || usec < 0 || usec >= usec_per_sec ||
      (round_up && sec == 0x7fffffffL)) {
    errno = EINVAL;
    return -1;
  }
  time_t t = sec + (round_up ? 1 : 0);
  return _stime(&t);
}
