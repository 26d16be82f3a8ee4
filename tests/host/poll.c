/* poll with this system's event bits, on a pipe and a closed descriptor. */
#include "harness.h"
#include <errno.h>
#include <poll.h>
#include <unistd.h>

int main(void) {
  int fds[2];
  struct pollfd p[3];
  CHECK_INT(0, _pipe(fds));

  test_case("nothing to read yet, room to write");
  p[0].fd = fds[0];
  p[0].events = POLLRDNORM | POLLIN;
  p[1].fd = fds[1];
  p[1].events = POLLOUT;
  p[2].fd = 77; /* not open */
  p[2].events = POLLRDNORM;
  /* The zero time-out makes the call return at once. The result counts entries with a nonzero
     revents: the writable end and the unopened descriptor make 2, the empty read end adds nothing. */
  CHECK_INT(2, _poll(p, 3, 0));
  CHECK_INT(0, p[0].revents);
  CHECK_INT(POLLOUT, p[1].revents);
  CHECK_INT(POLLNVAL, p[2].revents);
  CHECK_INT(POLLRDNORM | POLLIN, p[0].events); /* requests kept as given */

  test_case("readable after a write");
  _write(fds[1], "x", 1);
  CHECK_INT(1, _poll(p, 1, 1000));
  CHECK_INT(POLLRDNORM | POLLIN, p[0].revents);

  test_case("hang-up when the writer is gone");
  _close(fds[1]);
  {
    /* Take out the "x" written above, so that the hang-up is all that is left to report. */
    char c;
    _read(fds[0], &c, 1);
  }
  CHECK_INT(1, _poll(p, 1, 0));
  CHECK(p[0].revents & POLLHUP);

  test_case("time-out");
  /* With its only entry skipped, the call can end only by its 10 ms time-out. */
  p[0].fd = -1; /* ignored */
  CHECK_INT(0, _poll(p, 1, 10));
  CHECK_INT(0, p[0].revents);

  test_case("a long list");
  {
    static struct pollfd many[200];
    int i, ready;
    _pipe(fds);
    for (i = 0; i < 200; i++) {
      many[i].fd = fds[1];
      many[i].events = POLLOUT;
    }
    /* Entries are counted, not distinct descriptors, so one write end listed 200 times gives 200. */
    ready = _poll(many, 200, 0);
    CHECK_INT(200, ready);
    CHECK_INT(POLLOUT, many[199].revents);
  }
  return test_end();
}
