/* The terminal functions' requests and their checks. The host's _ioctl and
   _getsid are replaced: they record each request and answer as a case
   says. */
#include "harness.h"
#include <errno.h>
#include <termios.h>
#include <unistd.h>

/* Replaces _ioctl and _getsid to observe which request each terminal function issues, and with
   what argument, without a terminal. The statics serve both ways: the first ones record the latest
   call, the others choose the answers or make one request fail. main changes them from case to
   case and puts back those that a later case relies on. */
static int calls, last_fd, last_request;
static long last_arg;
static int terminal_session = 77, own_session = 77, group = 55;
static int fail_request;

int _ioctl(int fd, int request, ...) {
  __builtin_va_list ap;
  __builtin_va_start(ap, request);
  /* The argument is taken as a long whether the caller passed a number or an address; which one it
     is depends on the request. */
  last_arg = __builtin_va_arg(ap, long);
  __builtin_va_end(ap);
  calls++;
  last_fd = fd;
  last_request = request;
  /* Zero matches none of the requests used here, so it means that nothing fails. */
  if (request == fail_request) {
    errno = EIO;
    return -1;
  }
  if (request == 0x7416) *(int *)last_arg = terminal_session;
  if (request == 0x7414) *(int *)last_arg = group;
  return 0;
}

pid_t _getsid(pid_t pid) {
  /* 0 asks for the caller's own session. Another id gets -2, which matches no session set here and
     so makes the comparison fail. */
  if (pid != 0) return -2;
  if (own_session < 0) {
    errno = ESRCH;
    return -1;
  }
  return own_session;
}

int main(void) {
  static struct termios t;
  static pid_t pgrp_arg;
  enum { DRAIN, BREAK0, BREAK500, FLOW, FLUSH, GET, SET_NOW, SET_DRAIN,
         SET_FLUSH };
  static const struct {
    const char *name;
    int which, request;
    long arg; /* -1: the address of the record */
  } requests[] = {
      {"tcdrain", DRAIN, 0x5405, 1},
      {"tcsendbreak 0", BREAK0, 0x5405, 0},
      {"tcsendbreak ignores the duration", BREAK500, 0x5405, 0},
      {"tcflow passes the action", FLOW, 0x5406, 3},
      {"tcflush passes the queue", FLUSH, 0x5407, 2},
      {"tcgetattr", GET, 0x540D, -1},
      {"tcsetattr TCSANOW", SET_NOW, 0x540E, -1},
      {"tcsetattr TCSADRAIN", SET_DRAIN, 0x540F, -1},
      {"tcsetattr TCSAFLUSH", SET_FLUSH, 0x5410, -1},
  };
  unsigned i;
  for (i = 0; i < sizeof requests / sizeof requests[0]; i++) {
    /* A value no case expects, so a row without a matching switch label would fail. */
    int r = -5;
    test_case(requests[i].name);
    calls = 0;
    switch (requests[i].which) {
      case DRAIN: r = tcdrain(6); break;
      case BREAK0: r = tcsendbreak(6, 0); break;
      case BREAK500: r = tcsendbreak(6, 500); break;
      case FLOW: r = tcflow(6, 3); break;
      case FLUSH: r = tcflush(6, 2); break;
      case GET: r = tcgetattr(6, &t); break;
      case SET_NOW: r = tcsetattr(6, TCSANOW, &t); break;
      case SET_DRAIN: r = tcsetattr(6, TCSADRAIN, &t); break;
      case SET_FLUSH: r = tcsetattr(6, TCSAFLUSH, &t); break;
    }
    CHECK_INT(0, r);
    CHECK_INT(1, calls);
    CHECK_INT(6, last_fd);
    CHECK_INT(requests[i].request, last_request);
    CHECK_INT(requests[i].arg == -1 ? (long)&t : requests[i].arg, last_arg);
  }

  test_case("tcsetattr refuses other actions without a request");
  {
    /* Linux numbers the three actions 0, 1 and 2, but these functions must refuse those values;
       0x5411 lies just past the last request in the table above. */
    static const int actions[] = {0, 1, 2, 0x5402, 0x5411};
    for (i = 0; i < sizeof actions / sizeof actions[0]; i++) {
      calls = 0;
      errno = 0;
      CHECK_INT(-1, tcsetattr(6, actions[i], &t));
      CHECK_INT(EINVAL, errno);
      CHECK_INT(0, calls);
    }
  }

  test_case("a failing request passes its result and errno");
  fail_request = 0x5407;
  errno = 0;
  CHECK_INT(-1, tcflush(6, 0));
  CHECK_INT(EIO, errno);
  fail_request = 0;

  test_case("the caller's own session");
  CHECK_INT(77, tcgetsid(6));
  CHECK_INT(0x7416, last_request);
  /* The session is checked first and the group asked for second, so the last request seen is
     0x7414. */
  CHECK_INT(55, tcgetpgrp(6));
  CHECK_INT(0x7414, last_request);
  pgrp_arg = 0;
  CHECK_INT(0, tcsetpgrp(6, 91));
  CHECK_INT(0x7415, last_request);
  CHECK_INT(91, *(pid_t *)last_arg);
  (void)pgrp_arg;

  test_case("a terminal of another session");
  terminal_session = 12;
  errno = 0;
  CHECK_INT(-1, tcgetsid(6));
  CHECK_INT(ENOTTY, errno);
  calls = 0;
  CHECK_INT(-1, tcgetpgrp(6));
  CHECK_INT(-1, tcsetpgrp(6, 91));
  /* Both functions stop after the session comparison; a third call would mean the group was read
     or changed on a foreign terminal. */
  CHECK_INT(2, calls); /* only the two session requests */
  CHECK_INT(0x7416, last_request);

  test_case("the session request fails");
  fail_request = 0x7416;
  calls = 0;
  errno = 0;
  CHECK_INT(-1, tcgetpgrp(6));
  CHECK_INT(EIO, errno);
  /* One call shows that the group request is not tried once the session request has failed. */
  CHECK_INT(1, calls);
  fail_request = 0;

  test_case("the caller's session cannot be found");
  terminal_session = 77;
  own_session = -1;
  errno = 0;
  /* The terminal answers, but the caller's own session lookup fails. Its ESRCH must come through
     rather than the ENOTTY of a mismatch. */
  CHECK_INT(-1, tcgetsid(6));
  CHECK_INT(ESRCH, errno);
  own_session = 77;

  test_case("the group request fails");
  /* The session check passes here, so the error comes from the second request. */
  fail_request = 0x7414;
  CHECK_INT(-1, tcgetpgrp(6));
  CHECK_INT(EIO, errno);
  return test_end();
}
