/* A program that defines its own weak-named host function replaces only
   the plain name: the strong names still reach the host's code. */
#include "harness.h"
#include <signal.h>
#include <unistd.h>

static int own_calls;

pid_t getpid(void) {
  own_calls++;
  return 4242;
}

int write(int fd, const void *buf, unsigned n) {
  own_calls++;
  return -7;
}

int main(void) {
  int fds[2];
  char c = 0;
  pid_t pid = _getpid();
  CHECK(pid != 4242 && pid > 0);
  CHECK_INT(0, _kill(pid, 0)); /* the real process id */
  CHECK_INT(0, _pipe(fds));
  CHECK_INT(1, _write(fds[1], "w", 1));
  CHECK_INT(1, _read(fds[0], &c, 1));
  CHECK_INT('w', c);
  CHECK_INT(0, own_calls);
  /* The program's own definitions are what the plain names call. */
  CHECK_INT(4242, getpid());
  CHECK_INT(-7, write(fds[1], "w", 1));
  CHECK_INT(2, own_calls);
  return test_end();
}
