/* The time-out select hands to poll, and the poll list it builds. The
   host's _poll is replaced: it records its arguments and reports a time-out
   or the events a case gives. */
#include "harness.h"
#include <errno.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/select.h>

/* Replaces _poll so that _abi_select can be tested without real waiting or open descriptors. The
   replacement stores its arguments in these statics and fills revents from answer, while main
   prepares the statics before a call and inspects them afterwards. answer and answer_count stay
   zero through the time-out cases, which therefore see a poll with nothing ready; the event cases
   then set both. */
static int calls, last_ms;
static unsigned long last_n;
static struct pollfd last_list[16];
static short answer[16];
static int answer_count;

int _poll(struct pollfd *fds, unsigned long n, int ms) {
  unsigned long i;
  calls++;
  last_ms = ms;
  last_n = n;
  for (i = 0; i < n && i < 16; i++) {
    /* Copied before revents is written, so the record shows the entry as select passed it. Entries
       past the sixteenth are not kept, though last_n holds the full count. */
    last_list[i] = fds[i];
    fds[i].revents = answer[i];
  }
  return answer_count;
}

int main(void) {
  /* The largest int, 2147483647 ms, is reached at 2147483 s and 647000 us. Longer times are held
     there, because a wrapped negative value would tell poll to wait without limit. */
  static const struct {
    const char *name;
    /* The result is sec * 1000 + usec / 1000, dropping fractions toward zero: 1 s with -999 us
       stays 1000. With zero seconds, usec must lie in 0 to 1000000. With positive seconds a
       negative sum is refused: 2 s with -2000000 us gives 0, but 1 s gives -1000 and so EINVAL. */
    long sec, usec;
    int ms; /* -2: EINVAL without a poll */
  } times[] = {
      {"zero", 0, 0, 0},
      {"microseconds only", 0, 1500, 1},
      {"a whole second as microseconds", 0, 1000000, 1000},
      {"one microsecond too many", 0, 1000001, -2},
      {"negative microseconds", 0, -1, -2},
      {"negative seconds", -1, 0, -2},
      {"one and a half seconds", 1, 500000, 1500},
      {"the last exact second", 2147483, 647000, 2147483647},
      {"just past what fits", 2147483, 648000, 2147483647},
      {"far past what fits", 2147483, 999999, 2147483647},
      {"microseconds above a second with seconds", 2, 1500000, 3500},
      {"negative microseconds with seconds", 5, -1000, 4999},
      {"negative microseconds below a microsecond's worth", 1, -999, 1000},
      {"negative microseconds that leave nothing", 2, -2000000, 0},
      {"negative microseconds past the seconds", 1, -2000000, -2},
      {"3000000 seconds are cut", 3000000, 0, 2147483647},
      {"100000000 seconds are cut", 100000000, 0, 2147483647},
      {"above 100000000 seconds", 100000001, 0, -2},
  };
  unsigned i;
  fd_set rd, wr, ex;
  for (i = 0; i < sizeof times / sizeof times[0]; i++) {
    struct timeval t;
    int r;
    test_case(times[i].name);
    t.tv_sec = times[i].sec;
    t.tv_usec = times[i].usec;
    calls = 0;
    errno = 0;
    r = _abi_select(0, NULL, NULL, NULL, &t);
    if (times[i].ms == -2) {
      CHECK_INT(-1, r);
      CHECK_INT(EINVAL, errno);
      /* A refused time must be caught before poll is called. */
      CHECK_INT(0, calls);
    } else {
      CHECK_INT(0, r);
      CHECK_INT(1, calls);
      CHECK_INT(times[i].ms, last_ms);
    }
  }
  test_case("no time-out waits without limit");
  CHECK_INT(0, _abi_select(0, NULL, NULL, NULL, NULL));
  CHECK_INT(-1, last_ms);

  test_case("the poll list: ascending descriptors, combined events");
  FD_ZERO(&rd);
  FD_ZERO(&wr);
  FD_ZERO(&ex);
  /* Bits are set out of order and across two sets, so the ascending list must come from select's
     own scan. */
  FD_SET(3, &rd);
  FD_SET(3, &wr);
  FD_SET(40, &ex);
  FD_SET(33, &wr);
  FD_SET(0, &rd);
  FD_SET(41, &rd); /* not below nfds */
  CHECK_INT(0, _abi_select(41, &rd, &wr, &ex, NULL));
  /* Descriptors 0, 3, 33 and 40; 3 is in two sets but takes one entry with both events. */
  CHECK_INT(4, last_n);
  CHECK_INT(0, last_list[0].fd);
  CHECK_INT(POLLRDNORM, last_list[0].events);
  CHECK_INT(3, last_list[1].fd);
  CHECK_INT(POLLRDNORM | POLLOUT, last_list[1].events);
  CHECK_INT(33, last_list[2].fd);
  CHECK_INT(POLLOUT, last_list[2].events);
  CHECK_INT(40, last_list[3].fd);
  CHECK_INT(POLLRDBAND, last_list[3].events);

  test_case("returned events and errors set bits and are counted once");
  FD_ZERO(&rd);
  FD_ZERO(&wr);
  FD_ZERO(&ex);
  FD_SET(2, &rd);
  FD_SET(2, &wr);
  FD_SET(5, &rd);
  FD_SET(7, &ex);
  FD_SET(9, &wr);
  /* Answers go by position in the poll list, not by descriptor: 2, 5, 7 and 9 are entries 0 to 3. */
  answer[0] = POLLRDNORM | POLLERR; /* 2: readable, error makes it writable */
  answer[1] = 0;                    /* 5: nothing */
  answer[2] = POLLRDBAND;           /* 7 */
  answer[3] = POLLHUP;              /* 9: hang-up makes it writable */
  /* poll counts three entries with events, while select must return four bits, since 2 is ready in
     both of its sets. */
  answer_count = 3;
  CHECK_INT(4, _abi_select(10, &rd, &wr, &ex, NULL));
  CHECK(FD_ISSET(2, &rd) && FD_ISSET(2, &wr));
  CHECK(!FD_ISSET(5, &rd));
  CHECK(FD_ISSET(7, &ex) && !FD_ISSET(7, &rd));
  CHECK(FD_ISSET(9, &wr) && !FD_ISSET(9, &rd));

  test_case("an invalid descriptor among ready ones");
  FD_ZERO(&rd);
  FD_SET(2, &rd);
  FD_SET(4, &rd);
  answer[0] = POLLRDNORM;
  answer[1] = POLLNVAL;
  answer_count = 2;
  errno = 0;
  /* The list has two entries, so the older answers at 2 and 3 are not handed out. The invalid
     entry overrides the readiness of 2, and the sets stay as given. */
  CHECK_INT(-1, _abi_select(5, &rd, NULL, NULL, NULL));
  CHECK_INT(EBADF, errno);
  CHECK(FD_ISSET(2, &rd) && FD_ISSET(4, &rd));
  return test_end();
}
