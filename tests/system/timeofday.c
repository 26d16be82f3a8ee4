/* The time of day through the timer request, and setting it through stime
   (replaced here to record the value instead of changing the clock). */
#include "harness.h"
#include <errno.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

/* Reads the clock through _abi_gettimeofday and _abi_hrtcntl, then runs a table of times through
   _abi_settimeofday. The _stime below catches what would be set, and these two statics carry the
   call count and value back to main, which resets the count before a call. */
static int stime_calls;
static time_t stime_value;
int _stime(const time_t *t) {
  stime_calls++;
  stime_value = *t;
  return 0;
}

int main(void) {
  static const struct {
    const char *name;
    long sec, usec;
    /* -1 is free to act as the marker because negative seconds are themselves refused. */
    long set; /* -1: EINVAL */
  } sets[] = {
      {"rounded up at half a second", 10, 500000, 11},
      {"rounded down below it", 10, 499999, 10},
      {"whole seconds", 86400, 0, 86400},
      {"negative seconds", -1, 0, -1},
      {"negative microseconds", 10, -1, -1},
      {"a whole second of microseconds", 10, 1000000, -1},
      {"the last second rounded up would wrap", 2147483647L, 500000, -1},
      {"the last second rounded down", 2147483647L, 499999, 2147483647L},
  };
  unsigned i;
  struct timeval tv;
  hrtimes_t rec;
  time_t before, after;

  test_case("gettimeofday agrees with time");
  before = time(NULL);
  CHECK_INT(0, _abi_gettimeofday(&tv));
  after = time(NULL);
  /* Bracketing with two time calls holds even if the second changes in between. */
  CHECK(tv.tv_sec >= before && tv.tv_sec <= after);
  CHECK(tv.tv_usec >= 0 && tv.tv_usec < 1000000);
  CHECK_INT(0, _abi_gettimeofday(NULL));

  test_case("hrtcntl in milliseconds");
  /* The resolution is in units per second, so the remainder must lie in 0 to 999. */
  rec.hrt_res = 1000;
  CHECK_INT(0, _abi_hrtcntl(HRT_TOFD, CLK_STD, NULL, &rec));
  CHECK(rec.hrt_rem >= 0 && rec.hrt_rem < 1000);
  /* Just a lower bound, as after was taken before this request and may already be past. */
  CHECK((long)rec.hrt_sec >= before);
  errno = 0;
  CHECK_INT(-1, _abi_hrtcntl(2, CLK_STD, NULL, &rec));
  CHECK_INT(EINVAL, errno);

  for (i = 0; i < sizeof sets / sizeof sets[0]; i++) {
    test_case(sets[i].name);
    tv.tv_sec = sets[i].sec;
    tv.tv_usec = sets[i].usec;
    stime_calls = 0;
    errno = 0;
    if (sets[i].set == -1) {
      CHECK_INT(-1, _abi_settimeofday(&tv));
      CHECK_INT(EINVAL, errno);
      CHECK_INT(0, stime_calls);
    } else {
      CHECK_INT(0, _abi_settimeofday(&tv));
      CHECK_INT(1, stime_calls);
      /* _stime takes whole seconds, so 10 s and 500000 us must arrive as 11. */
      CHECK_INT(sets[i].set, stime_value);
    }
  }
  test_case("a null time sets nothing");
  stime_calls = 0;
  CHECK_INT(0, _abi_settimeofday(NULL));
  CHECK_INT(0, stime_calls);
  return test_end();
}
