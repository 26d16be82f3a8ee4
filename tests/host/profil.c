/* _profil: program-counter samples land in the counters of the code that
   was running and stop when profiling is turned off. */
// memcheck: skip (valgrind delivers signals late: a profiling signal can arrive after profiling stops and kill the test)
#include "harness.h"
#include <errno.h>
#include <sys/hostcalls.h>
#include <sys/times.h>
#include <unistd.h>

static unsigned short counters[4096];

static volatile unsigned sink;

static __attribute__((noinline)) void spin(void) {
  struct tms t;
  clock_t start = _times(&t), now;
  (void)start;
  do {
    unsigned i;
    for (i = 0; i < 100000; i++) sink += i;
    _times(&t);
    now = t.tms_utime;
  } while (now < 40); /* 0.4 s of user time at 100 ticks a second */
}

static unsigned total(void) {
  unsigned i, sum = 0;
  for (i = 0; i < sizeof counters / sizeof counters[0]; i++) sum += counters[i];
  return sum;
}

int main(void) {
  /* Counters cover the text from spin's page on, 2 bytes per counter. */
  unsigned offset = (unsigned)spin & ~4095u, before, in_spin = 0, i;
  unsigned first = ((unsigned)spin - offset) / 2;
  CHECK_INT(0, _profil(counters, sizeof counters, offset, 0x10000));
  spin();
  CHECK_INT(0, _profil(0, 0, 0, 0));

  test_case("samples in the spinning code");
  before = total();
  CHECK(before >= 10);
  /* Its loop lies within 256 bytes of its start; most time is spent there
     (the rest is in the kernel's and the host's code for times). */
  for (i = first; i < first + 128; i++) in_spin += counters[i];
  CHECK(in_spin * 2 >= before);
  test_case("nothing after profiling is off");
  spin();
  CHECK_INT(before, total());
  return test_end();
}
