/* Waiting for children: WNOWAIT leaves the child waitable and reports the
   same status as the wait that reaps it, for an exit, a signal and a stop;
   a bad status pointer fails with EFAULT without reaping the child, whose
   status a later wait still gets. */
// memcheck: skip (passes bad pointers on purpose)
#include "harness.h"
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#define BAD ((int *)8)

static pid_t child_that(int how) {
  pid_t pid = _fork();
  if (pid != 0) return pid;
  if (how == 1) _kill(_getpid(), SIGTERM);
  if (how == 2) _kill(_getpid(), SIGSTOP);
  _exit(42);
  return 0;
}

int main(void) {
  static const struct {
    const char *name;
    int how, options;
  } cases[] = {
      {"exit", 0, 0},
      {"killed by a signal", 1, 0},
      {"stopped", 2, WUNTRACED},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    int kept = -1, reaped = -1;
    pid_t pid = child_that(cases[i].how);
    test_case(cases[i].name);
    CHECK_INT(pid, _waitpid(pid, &kept, cases[i].options | WNOWAIT));
    CHECK_INT(pid, _waitpid(pid, &reaped, cases[i].options));
    CHECK_INT(reaped, kept);
    if (cases[i].how == 0) CHECK(WIFEXITED(kept) && WEXITSTATUS(kept) == 42);
    if (cases[i].how == 1) CHECK(WIFSIGNALED(kept) && WTERMSIG(kept) == SIGTERM);
    if (cases[i].how == 2) {
      CHECK(WIFSTOPPED(kept) && WSTOPSIG(kept) == SIGSTOP);
      _kill(pid, SIGKILL);
      _waitpid(pid, &reaped, 0);
    }
  }

  test_case("WNOWAIT with WNOHANG and nothing to report");
  {
    int st = -1;
    int p[2];
    pid_t pid;
    _pipe(p);
    pid = _fork();
    if (pid == 0) {
      char c;
      _read(p[0], &c, 1);
      _exit(3);
    }
    CHECK_INT(0, _waitpid(pid, &st, WNOHANG | WNOWAIT));
    _write(p[1], "go", 1);
    CHECK_INT(pid, _waitpid(pid, &st, 0));
    CHECK_INT(3, WEXITSTATUS(st));
  }

  test_case("a bad status pointer leaves the child to a later wait");
  {
    int st = -1;
    pid_t pid = child_that(0);
    errno = 0;
    CHECK_INT(-1, _waitpid(pid, BAD, 0));
    CHECK_INT(EFAULT, errno);
    CHECK_INT(pid, _waitpid(pid, &st, 0));
    CHECK(WIFEXITED(st) && WEXITSTATUS(st) == 42);
  }
  return test_end();
}
