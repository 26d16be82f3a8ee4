/* The terminal functions on a pseudo-terminal: attributes and speeds round
   trip, input is flushed, output drains, and the session and group requests
   work on a controlling terminal and fail on another session's. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <string.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include "../stdio/pty.h"

/* In a new session whose controlling terminal is the slave. */
static int session_leader(const char *name) {
  /* Failures are separate bits, at most 15 together, so the exit status tells which calls failed
     and cannot be mistaken for the setup codes 90 and 91. */
  int fd, failures = 0;
  pid_t me;
  if (_setsid() == -1) return 90;
  /* A session leader without a terminal gains this one as its controlling terminal by opening it. */
  fd = _open(name, O_RDWR);
  if (fd < 0) return 91;
  me = _getpid();
  /* After _setsid the process id is also the session id and the group id, so one value serves
     these checks. */
  if (tcgetsid(fd) != me) failures |= 1;
  if (tcgetpgrp(fd) != me) failures |= 2;
  if (tcsetpgrp(fd, me) != 0) failures |= 4;
  if (tcsetpgrp(fd, 999999) != -1) failures |= 8;
  return failures;
}

int main(void) {
  int master, slave, status;
  struct termios t, back;
  struct pollfd pf;
  char name[64];
  pid_t pid;

  slave = open_pty(&master);
  CHECK(slave >= 0);
  if (slave < 0) return test_end();
  /* Copied because a later call may overwrite the returned name; the child opens the slave by it. */
  strcpy(name, _ttyname(slave));

  test_case("attributes and speeds round trip");
  CHECK_INT(0, tcgetattr(slave, &t));
  t.c_lflag &= ~(ECHO | ICANON);
  t.c_cc[VMIN] = 1;
  cfsetospeed(&t, B2400);
  /* Input speed 0 means the same as output, so it must follow the output speed; both read back as
     B2400. */
  cfsetispeed(&t, 0);
  CHECK_INT(0, tcsetattr(slave, TCSANOW, &t));
  CHECK_INT(0, tcgetattr(slave, &back));
  CHECK_INT(0, back.c_lflag & (ECHO | ICANON));
  CHECK_INT(B2400, cfgetospeed(&back));
  CHECK_INT(B2400, cfgetispeed(&back));
  /* Puts line mode and echo back, since the flush case types a complete line. */
  t.c_lflag |= ECHO | ICANON;
  CHECK_INT(0, tcsetattr(slave, TCSAFLUSH, &t));
  CHECK_INT(0, tcgetattr(slave, &back));
  CHECK_INT(ECHO | ICANON, back.c_lflag & (ECHO | ICANON));
  errno = 0;
  CHECK_INT(-1, tcsetattr(slave, 1, &t));
  CHECK_INT(EINVAL, errno);

  test_case("flushing input discards a typed line");
  CHECK_INT(4, _write(master, "abc\n", 4));
  pf.fd = slave;
  pf.events = POLLRDNORM;
  /* Waits for the line to arrive first; flushing too early could miss it. */
  CHECK_INT(1, _poll(&pf, 1, 2000));
  CHECK_INT(0, tcflush(slave, TCIFLUSH));
  CHECK_INT(0, _poll(&pf, 1, 0));

  test_case("drain, break and flow on a terminal");
  CHECK_INT(0, tcdrain(slave));
  CHECK_INT(0, tcsendbreak(slave, 0));
  CHECK_INT(0, tcflow(slave, TCOOFF));
  /* Resumes the output stopped just above, so the terminal is not left suspended. */
  CHECK_INT(0, tcflow(slave, TCOON));

  test_case("not a terminal");
  {
    int fd = _open("plain", O_RDWR | O_CREAT | O_TRUNC, 0600);
    errno = 0;
    CHECK_INT(-1, tcgetattr(fd, &t));
    CHECK_INT(ENOTTY, errno);
    /* isatty must answer 0 without leaving the ENOTTY of its probe in errno. */
    errno = 1234;
    CHECK_INT(0, isatty(fd));
    CHECK_INT(1234, errno);
    CHECK_INT(1, isatty(slave));
    _close(fd);
    _unlink("plain");
  }

  test_case("another session's terminal");
  errno = 0;
  /* The slave is not this process's controlling terminal, so the session functions must refuse it. */
  CHECK_INT(-1, tcgetsid(slave));
  CHECK_INT(ENOTTY, errno);
  CHECK_INT(-1, tcgetpgrp(slave));

  test_case("the controlling terminal of a session leader");
  pid = _fork();
  /* The child leaves through _exit, passing the failure bits to the parent without running the
     rest of main. */
  if (pid == 0) _exit(session_leader(name));
  CHECK_INT(pid, _waitpid(pid, &status, 0));
  CHECK(WIFEXITED(status));
  CHECK_INT(0, WEXITSTATUS(status));
  return test_end();
}
