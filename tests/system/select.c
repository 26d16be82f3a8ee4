/* select on pipes and a pseudo-terminal: readiness, counts, hang-up,
   closed descriptors, time-outs and what is left in the sets. */
#include "harness.h"
#include <errno.h>
#include <sys/select.h>
#include <unistd.h>
#include "../stdio/pty.h"

/* Drives _abi_select with real descriptors and checks its count, errno and the rewritten sets. The
   cases in main build on one another: the byte written to the first pipe stays unread until the
   time-out cases need that pipe empty, and the write end closed for the hang-up case later serves
   as the closed descriptor. Since select overwrites its sets, they are filled again before a case
   uses them. */
static long elapsed_ms(const struct timeval *a, const struct timeval *b) {
  /* The microsecond part may be negative: from 1.9 s to 2.2 s gives 1000 - 700 = 300. */
  return (b->tv_sec - a->tv_sec) * 1000 + (b->tv_usec - a->tv_usec) / 1000;
}

int main(void) {
  int p[2], q[2], master = -1, slave, r;
  fd_set rd, wr, ex;
  struct timeval zero = {0, 0}, t;

  CHECK_INT(0, _pipe(p));
  CHECK_INT(0, _pipe(q));

  test_case("an empty pipe is not readable; its write end is writable");
  FD_ZERO(&rd);
  FD_ZERO(&wr);
  FD_SET(p[0], &rd);
  FD_SET(p[1], &wr);
  /* Descriptors are handed out lowest first, so q[1] is the highest of the four and q[1] + 1
     covers both pipes. */
  r = _abi_select(q[1] + 1, &rd, &wr, NULL, &zero);
  CHECK_INT(1, r);
  CHECK(!FD_ISSET(p[0], &rd));
  CHECK(FD_ISSET(p[1], &wr));

  test_case("data makes the read end readable");
  CHECK_INT(1, _write(p[1], "x", 1));
  FD_ZERO(&rd);
  FD_SET(p[0], &rd);
  FD_SET(q[0], &rd);
  /* With no time-out this returns because p already holds a byte; otherwise it would block. */
  r = _abi_select(q[1] + 1, &rd, NULL, NULL, NULL);
  CHECK_INT(1, r);
  CHECK(FD_ISSET(p[0], &rd));
  CHECK(!FD_ISSET(q[0], &rd));

  test_case("a descriptor ready for reading and writing counts 2");
  slave = open_pty(&master);
  CHECK(slave >= 0);
  /* The newline completes the line, which a terminal in line mode needs before it becomes
     readable. */
  CHECK_INT(2, _write(master, "y\n", 2));
  FD_ZERO(&rd);
  FD_ZERO(&wr);
  FD_SET(slave, &rd);
  FD_SET(slave, &wr);
  t.tv_sec = 2;
  t.tv_usec = 0;
  /* The count is of bits set, not descriptors: one slave in two sets gives 2. */
  CHECK_INT(2, _abi_select(slave + 1, &rd, &wr, NULL, &t));
  CHECK(FD_ISSET(slave, &rd));
  CHECK(FD_ISSET(slave, &wr));

  test_case("hang-up: the closed writer makes the reader ready");
  _close(q[1]);
  FD_ZERO(&rd);
  FD_ZERO(&ex);
  FD_SET(q[0], &rd);
  FD_SET(q[0], &ex);
  CHECK_INT(1, _abi_select(q[0] + 1, &rd, NULL, &ex, &zero));
  CHECK(FD_ISSET(q[0], &rd));
  CHECK(!FD_ISSET(q[0], &ex));

  test_case("a closed descriptor gives EBADF and leaves the sets");
  FD_ZERO(&rd);
  FD_SET(p[0], &rd);
  FD_SET(q[1], &rd);
  errno = 0;
  /* p[0] still has its byte, yet the bad descriptor decides the result and neither bit is changed. */
  CHECK_INT(-1, _abi_select(q[1] + 1, &rd, NULL, NULL, &zero));
  CHECK_INT(EBADF, errno);
  CHECK(FD_ISSET(p[0], &rd));
  CHECK(FD_ISSET(q[1], &rd));

  test_case("descriptors at or above nfds are not polled");
  FD_ZERO(&rd);
  FD_SET(p[0], &rd);
  FD_SET(q[1], &rd); /* closed, but beyond nfds */
  CHECK_INT(1, _abi_select(p[0] + 1, &rd, NULL, NULL, &zero));

  test_case("a time-out clears bits below nfds and keeps the others");
  {
    char c;
    /* Takes the byte written earlier, so the calls below find nothing ready. */
    _read(p[0], &c, 1);
  }
  /* 31 and 35 are more read ends of the empty pipe. */
  CHECK_INT(31, _dup2(p[0], 31));
  CHECK_INT(35, _dup2(p[0], 35));
  FD_ZERO(&rd);
  FD_SET(p[0], &rd);
  FD_SET(31, &rd);
  FD_SET(35, &rd);
  FD_SET(36, &rd);
  FD_SET(1000, &rd);
  /* Bits 0 to 35 are examined. In 32-bit words the limit falls inside the second word, so clearing
     must drop bit 35 but keep bit 36 beside it. */
  CHECK_INT(0, _abi_select(36, &rd, NULL, NULL, &zero));
  CHECK_INT(0, rd.fds_bits[0]);
  CHECK(!FD_ISSET(35, &rd));
  CHECK(FD_ISSET(36, &rd) && FD_ISSET(1000, &rd));
  _close(31);
  _close(35);
  /* A time-out clears the writing set too (35 and 36 are not open). */
  FD_ZERO(&rd);
  FD_SET(p[0], &rd);
  FD_SET(1000, &rd);
  FD_ZERO(&wr);
  /* A pipe's read end is never writable, so this bit cannot end the wait. */
  FD_SET(p[0], &wr);
  FD_SET(40, &wr);
  CHECK_INT(0, _abi_select(p[0] + 1, &rd, &wr, NULL, &zero));
  CHECK(!FD_ISSET(p[0], &rd) && !FD_ISSET(p[0], &wr));
  CHECK(FD_ISSET(40, &wr) && FD_ISSET(1000, &rd));

  test_case("a time-out waits");
  {
    struct timeval before, after, wait = {0, 300000};
    CHECK_INT(0, _abi_gettimeofday(&before));
    CHECK_INT(0, _abi_select(0, NULL, NULL, NULL, &wait));
    CHECK_INT(0, _abi_gettimeofday(&after));
    /* Ten milliseconds of slack allow for clock granularity and rounding. There is no upper bound,
       so a busy machine does not fail the case. */
    CHECK(elapsed_ms(&before, &after) >= 290);
  }

  test_case("nfds out of range");
  errno = 0;
  CHECK_INT(-1, _abi_select(-1, NULL, NULL, NULL, &zero));
  CHECK_INT(EINVAL, errno);
  errno = 0;
  CHECK_INT(-1, _abi_select(1025, NULL, NULL, NULL, &zero));
  CHECK_INT(EINVAL, errno);
  /* 1024 is the largest nfds accepted, one below the value refused above. */
  CHECK_INT(0, _abi_select(1024, NULL, NULL, NULL, &zero));
  return test_end();
}
