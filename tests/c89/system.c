/* system: the shell's presence, exit statuses and signals in this system's
   wait encoding, SIGINT and SIGQUIT ignored and SIGCHLD held in the caller
   while the command runs (but not ignored in the command, which runs this
   program again), the caller's state put back afterwards, and errno left
   alone on success. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

static int interrupts;
static void on_int(int sig) { (void)sig; interrupts++; }

static void statuses(void) {
  static const struct {
    const char *command;
    int exited, code, signo;
  } cases[] = {
      {"exit 0", 1, 0, 0},
      {"exit 3", 1, 3, 0},
      {"true | false", 1, 1, 0},
      {"kill -KILL $$", 0, 0, SIGKILL},
      {"kill -TERM $$", 0, 0, SIGTERM},
      {"/nonexistent/program 2>/dev/null", 1, 127, 0},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    int s;
    test_case(cases[i].command);
    errno = 1234;
    s = system(cases[i].command);
    CHECK_INT(1234, errno);
    CHECK_INT(cases[i].exited, WIFEXITED(s) != 0);
    if (cases[i].exited) CHECK_INT(cases[i].code, WEXITSTATUS(s));
    else CHECK_INT(cases[i].signo, WTERMSIG(s));
  }
}

/* Reads a /proc status field of hexadecimal mask bits. */
static unsigned long long mask_field(const char *text, const char *name) {
  unsigned n = test_len(name);
  const char *p = text;
  unsigned long long v = 0;
  while (*p) {
    unsigned k = 0;
    while (k < n && p[k] == name[k]) k++;
    if (k == n) {
      p += n;
      while (*p == '\t' || *p == ' ') p++;
      for (; *p && *p != '\n'; p++)
        v = v * 16 + (unsigned)(*p <= '9' ? *p - '0' : (*p | 0x20) - 'a' + 10);
      return v;
    }
    while (*p && *p != '\n') p++;
    if (*p) p++;
  }
  return ~0ULL;
}

static const char *self;

/* The command's side: 2 when SIGINT is not at its default, 4 when SIGQUIT
   is not. (Its signal mask is not checked: the shell sets its own.) */
static int probe(void) {
  struct sigaction a;
  int r = 0;
  if (_sigaction(SIGINT, NULL, &a) != 0 || a.sa_handler != SIG_DFL) r |= 2;
  if (_sigaction(SIGQUIT, NULL, &a) != 0 || a.sa_handler != SIG_DFL) r |= 4;
  return r;
}

static void caller_state(void) {
  char text[4096];
  int fd, n, s;
  struct sigaction act, old;
  sigset_t none, now;
  /* Linux's bit numbering in /proc: signal k is bit k-1. */
  const unsigned long long lx_int = 1ULL << 1, lx_quit = 1ULL << 2, lx_chld = 1ULL << 16;

  act.sa_handler = on_int;
  act.sa_flags = 0;
  _sigemptyset(&act.sa_mask);
  CHECK_INT(0, _sigaction(SIGINT, &act, NULL));
  _sigemptyset(&none);
  CHECK_INT(0, _sigprocmask(SIG_SETMASK, &none, NULL));

  test_case("the caller while the command runs");
  s = system("grep -E '^Sig(Blk|Ign)' /proc/$PPID/status > caller.txt; "
             "kill -INT $PPID; kill -QUIT $PPID; exit 5");
  CHECK(WIFEXITED(s) && WEXITSTATUS(s) == 5);
  CHECK_INT(0, interrupts);
  fd = _open("caller.txt", O_RDONLY);
  n = fd < 0 ? 0 : _read(fd, text, sizeof text - 1);
  text[n < 0 ? 0 : n] = 0;
  CHECK(mask_field(text, "SigBlk:") & lx_chld);
  CHECK((mask_field(text, "SigIgn:") & (lx_int | lx_quit)) == (lx_int | lx_quit));
  if (fd >= 0) _close(fd);

  /* The shell runs its one command in its own place; the command is this
     program, which reports what it was given. */
  test_case("the command: SIGINT and SIGQUIT at their defaults, not ignored");
  {
    static char command[1100];
    unsigned k = test_len(self);
    __builtin_memcpy(command, self, k);
    __builtin_memcpy(command + k, " probe", 7);
    s = system(command);
    CHECK(WIFEXITED(s));
    CHECK_INT(0, WEXITSTATUS(s));
  }

  test_case("afterwards: the handler and the mask are the caller's again");
  CHECK_INT(0, _sigaction(SIGINT, NULL, &old));
  CHECK(old.sa_handler == on_int);
  CHECK_INT(0, _sigaction(SIGQUIT, NULL, &old));
  CHECK(old.sa_handler == SIG_DFL);
  CHECK_INT(0, _sigprocmask(SIG_SETMASK, NULL, &now));
  CHECK(!_sigismember(&now, SIGCHLD));
  _kill(_getpid(), SIGINT);
  CHECK_INT(1, interrupts);
}

int main(int argc, char **argv) {
  if (argc > 1) return probe();
  self = argv[0];
  test_case("a shell exists");
  CHECK(system(NULL) != 0);
  statuses();
  caller_state();
  return test_end();
}
