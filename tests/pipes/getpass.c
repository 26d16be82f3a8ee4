/* getpass on a pseudo-terminal that is the controlling terminal of a child
   session: echo off while reading, at most 8 characters kept of a line that
   is consumed whole, the terminal restored, an interrupt passed on to the
   caller's own action, which is put back as it was. */
#include "harness.h"
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include "../stdio/pty.h"

static char slave_name[64];

/* A new session with the slave as controlling terminal and stderr on
   err_fd; returns the terminal's descriptor or -1. */
static int become_session(int err_fd) {
  int fd;
  if (_setsid() == -1) return -1;
  fd = _open(slave_name, O_RDWR);
  _dup2(err_fd, 2);
  return fd;
}

/* The descriptors below 32 that are open, as bits. */
static unsigned open_descriptors(void) {
  unsigned bits = 0;
  int fd;
  for (fd = 0; fd < 32; fd++)
    if (_fcntl(fd, F_GETFD) != -1) bits |= 1u << fd;
  return bits;
}

/* Bits of the exit status: 1 wrong result, 2 line not consumed, 4 echo
   not restored, 8 descriptors left open. */
static int reader(int err_fd, const char *prompt) {
  int fd = become_session(err_fd), failed = 0;
  char *r, line[32];
  FILE *tty;
  struct termios t;
  unsigned before;
  if (fd < 0) return 64;
  _alarm(10); /* a reader left waiting ends instead of hanging the test */
  before = open_descriptors();
  r = getpass(prompt);
  if (!r || strcmp(r, "secretpa") != 0) failed |= 1;
  if (open_descriptors() != before) failed |= 8;
  tty = fopen("/dev/tty", "r");
  if (!tty || !fgets(line, sizeof line, tty) || strcmp(line, "next\n") != 0)
    failed |= 2;
  if (tcgetattr(fd, &t) != 0 || !(t.c_lflag & ECHO)) failed |= 4;
  return failed;
}

static int own_tty;
static volatile int caught, echo_when_caught;

static void own_handler(int sig, siginfo_t *info, void *context) {
  struct termios t;
  (void)info;
  (void)context;
  if (sig == SIGINT) caught++;
  echo_when_caught = tcgetattr(own_tty, &t) == 0 && (t.c_lflag & ECHO);
}

/* With a SIGINT action of the caller's own (a three-argument handler,
   flags and a mask). Bits of the exit status: 1 wrong result, 2 the
   caller's handler not run once after the terminal was restored, 4 the
   action not put back as it was. */
static int own_action_reader(int err_fd) {
  struct sigaction act, now;
  int failed = 0;
  char *r;
  if ((own_tty = become_session(err_fd)) < 0) return 64;
  _alarm(10);
  memset(&act, 0, sizeof act);
  act.sa_sigaction = own_handler;
  act.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&act.sa_mask);
  sigaddset(&act.sa_mask, SIGQUIT);
  sigaddset(&act.sa_mask, SIGUSR1);
  if (sigaction(SIGINT, &act, NULL) != 0) return 65;
  r = getpass("Own: ");
  if (!r || r[0] != 0) failed |= 1;
  if (caught != 1 || !echo_when_caught) failed |= 2;
  if (sigaction(SIGINT, NULL, &now) != 0 || now.sa_sigaction != own_handler ||
      now.sa_flags != act.sa_flags ||
      memcmp(&now.sa_mask, &act.sa_mask, sizeof act.sa_mask) != 0)
    failed |= 4;
  return failed;
}

static int no_terminal(void) {
  if (_setsid() == -1) return 64;
  return getpass("x") == NULL ? 0 : 1;
}

/* Reads from fd until want has arrived, within two seconds. */
static int await(int fd, const char *want) {
  char buf[256];
  int have = 0, n;
  struct pollfd p;
  p.fd = fd;
  p.events = POLLRDNORM;
  while (have < (int)sizeof buf - 1 && _poll(&p, 1, 2000) == 1) {
    n = _read(fd, buf + have, sizeof buf - 1 - have);
    if (n <= 0) break;
    have += n;
    buf[have] = 0;
    if (strstr(buf, want)) return 1;
  }
  return 0;
}

static int drained_output_has(int master, const char *text) {
  char buf[512];
  int have = 0, n;
  struct pollfd p;
  p.fd = master;
  p.events = POLLRDNORM;
  while (have < (int)sizeof buf - 1 && _poll(&p, 1, 200) == 1 &&
         (n = _read(master, buf + have, sizeof buf - 1 - have)) > 0)
    have += n;
  buf[have] = 0;
  return strstr(buf, text) != NULL;
}

int main(void) {
  int master, slave, err[2], status;
  pid_t pid;
  struct termios t;

  slave = open_pty(&master);
  CHECK(slave >= 0);
  if (slave < 0) return test_end();
  strcpy(slave_name, _ttyname(slave));
  CHECK_INT(0, tcgetattr(slave, &t));
  t.c_lflag |= ECHO | ICANON | ISIG;
  CHECK_INT(0, tcsetattr(slave, TCSANOW, &t));

  test_case("a long line: eight characters kept, the rest consumed");
  CHECK_INT(0, _pipe(err));
  pid = _fork();
  if (pid == 0) _exit(reader(err[1], "Password: "));
  _close(err[1]);
  CHECK(await(err[0], "Password: "));
  CHECK_INT(15, _write(master, "secretpassword\n", 15));
  CHECK_INT(5, _write(master, "next\n", 5));
  CHECK_INT(pid, _waitpid(pid, &status, 0));
  CHECK(WIFEXITED(status));
  CHECK_INT(0, WEXITSTATUS(status));
  CHECK(!drained_output_has(master, "secret"));
  _close(err[0]);

  test_case("an interrupt restores the terminal, then is raised again");
  CHECK_INT(0, _pipe(err));
  pid = _fork();
  if (pid == 0) _exit(reader(err[1], "Again: "));
  _close(err[1]);
  CHECK(await(err[0], "Again: "));
  CHECK_INT(3, _write(master, "ab\003", 3));
  CHECK_INT(pid, _waitpid(pid, &status, 0));
  CHECK(WIFSIGNALED(status));
  CHECK_INT(SIGINT, WTERMSIG(status));
  CHECK_INT(0, tcgetattr(slave, &t));
  CHECK(t.c_lflag & ECHO);
  _close(err[0]);

  test_case("the caller's own action is put back, then takes the interrupt");
  CHECK_INT(0, _pipe(err));
  pid = _fork();
  if (pid == 0) _exit(own_action_reader(err[1]));
  _close(err[1]);
  CHECK(await(err[0], "Own: "));
  CHECK_INT(1, _write(master, "\003", 1));
  CHECK_INT(pid, _waitpid(pid, &status, 0));
  CHECK(WIFEXITED(status));
  CHECK_INT(0, WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
  _close(err[0]);

  test_case("without a controlling terminal");
  pid = _fork();
  if (pid == 0) _exit(no_terminal());
  CHECK_INT(pid, _waitpid(pid, &status, 0));
  CHECK(WIFEXITED(status));
  CHECK_INT(0, WEXITSTATUS(status));
  return test_end();
}
