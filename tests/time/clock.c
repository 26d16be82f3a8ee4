/* clock and _abi_gethz: HZ values, the tick factor, the reference taken at
   the first call that sees ticks, the rate kept for the process, and a
   failing _times. The test supplies _times itself, so the ticks are exact;
   each rate runs in a child, since the first call fixes it. */
#include "harness.h"
#include <stdlib.h>
#include <sys/times.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long ticks[4];
static int times_fail;
clock_t _times(struct tms *b) {
  if (times_fail) return -1;
  b->tms_utime = ticks[0];
  b->tms_stime = ticks[1];
  b->tms_cutime = ticks[2];
  b->tms_cstime = ticks[3];
  return 1;
}

static void gethz(void) {
  static const struct {
    const char *env;
    int hz;
  } cases[] = {
      {"HZ=60", 60}, {"HZ=100", 100}, {"HZ=1000", 1000}, {"HZ=", 0},
      {"HZ=100x", 0}, {"HZ=-60", 0}, {"HZ= 60", 0}, {"HZ=0", 0},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].env);
    _putenv((char *)cases[i].env);
    CHECK_INT(cases[i].hz, _abi_gethz());
  }
  test_case(NULL);
}

/* In a child: HZ set to `env`, then calls with growing tick totals. */
static int run_child(const char *env, long factor) {
  static const long steps[][4] = {
      {0, 0, 0, 0}, {3, 2, 0, 0}, {3, 2, 1, 1}, {10, 20, 30, 40}};
  int status;
  pid_t pid = _fork();
  if (pid == 0) {
    unsigned i;
    _putenv((char *)env);
    times_fail = 1;
    CHECK_INT(-1, clock());
    times_fail = 0;
    for (i = 0; i < 4; i++) {
      ticks[0] = steps[i][0];
      ticks[1] = steps[i][1];
      ticks[2] = steps[i][2];
      ticks[3] = steps[i][3];
      /* No ticks yet: the reference waits for the first non-zero total,
         here 5 ticks. */
      test_case(env);
      CHECK_INT(i == 0 ? 0 : (steps[i][0] + steps[i][1] + steps[i][2] +
                              steps[i][3] - 5) * factor,
                clock());
    }
    /* A later HZ has no effect. */
    _putenv("HZ=1");
    ticks[0] += 1;
    CHECK_INT((101 - 5) * factor, clock());
    /* The result wraps like a 32-bit value. */
    ticks[0] = 2147483647L;
    ticks[1] = 2147483647L;
    ticks[2] = ticks[3] = 0;
    CHECK_INT((long)((unsigned long)(2147483647UL * 2 - 5) * (unsigned long)factor),
              clock());
    _exit(test_end());
  }
  if (pid < 0 || _waitpid(pid, &status, 0) != pid) return 0;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int main(void) {
  gethz();
  CHECK(run_child("HZ=60", 16666));
  CHECK(run_child("HZ=", 10000));
  CHECK(run_child("HZ=100x", 10000));
  CHECK(run_child("HZ=1000", 1000));
  CHECK(run_child("HZ=3000000", 0));
  return test_end();
}
