/* getpass when interrupts arrive after it has started reading but just
   before it blocks. The host's _poll and _read are replaced: when armed,
   they first send the process the SIGINTs a case asks for, then do the
   real call with a raw system call. A reader that misses the interrupt
   blocks until the child's alarm ends it; one whose handler was reset by
   the first interrupt dies of the second with echo still off. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include "../stdio/pty.h"

enum { linux_read = 3, linux_poll = 168, linux_eintr = 4 };

static int interrupts_to_send;

static long raw3(long nr, long a, long b, long c) {
  long r;
  __asm__ volatile("int $0x80" : "=a"(r) : "a"(nr), "b"(a), "c"(b), "d"(c) : "memory");
  return r;
}

/* The library looks only for EINTR among the errors of these calls. */
static int result(long r) {
  if (r >= 0) return (int)r;
  errno = r == -linux_eintr ? EINTR : EIO;
  return -1;
}

static void interrupt_now(void) {
  while (interrupts_to_send > 0) {
    interrupts_to_send--;
    _kill(_getpid(), SIGINT);
  }
}

int _read(int fd, void *buf, unsigned n) {
  interrupt_now();
  return result(raw3(linux_read, fd, (long)buf, n));
}

/* The reading bits (POLLIN, POLLRDNORM, POLLERR, POLLHUP, POLLNVAL) are
   numbered alike here and on Linux. */
int _poll(struct pollfd *fds, unsigned long nfds, int timeout) {
  interrupt_now();
  return result(raw3(linux_poll, (long)fds, (long)nfds, timeout));
}

/* A new session whose controlling terminal is the slave, also its stderr;
   getpass is interrupted before its first wait and should pass the
   interrupt on, ending the child by SIGINT. */
static int reader(const char *slave_name, int interrupts) {
  int fd;
  if (_setsid() == -1 || (fd = _open(slave_name, O_RDWR)) < 0) return 64;
  _dup2(fd, 2);
  _alarm(5); /* a reader left waiting ends instead of hanging the test */
  interrupts_to_send = interrupts;
  getpass("Password: ");
  return 65;
}

int main(void) {
  static const struct {
    const char *name;
    int interrupts;
  } cases[] = {
      {"an interrupt just before the wait", 1},
      {"a second interrupt after the first", 2},
  };
  char slave_name[64];
  int master, slave, status;
  unsigned i;
  pid_t pid;
  struct termios t;

  slave = open_pty(&master);
  CHECK(slave >= 0);
  if (slave < 0) return test_end();
  strcpy(slave_name, _ttyname(slave));
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].name);
    CHECK_INT(0, tcgetattr(slave, &t));
    t.c_lflag |= ECHO | ICANON | ISIG;
    CHECK_INT(0, tcsetattr(slave, TCSANOW, &t));
    pid = _fork();
    if (pid == 0) _exit(reader(slave_name, cases[i].interrupts));
    CHECK_INT(pid, _waitpid(pid, &status, 0));
    CHECK(WIFSIGNALED(status));
    CHECK_INT(SIGINT, WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
    CHECK_INT(0, tcgetattr(slave, &t));
    CHECK(t.c_lflag & ECHO);
  }
  return test_end();
}
