/* Start-up and end: the program's initialisers run exactly once before
   main, main sees the argument vector and environment that ___Argv and
   _environ hold, and the program's finalisers run once when main returns,
   before the process ends. */
#include "harness.h"
#include <sys/wait.h>
#include <unistd.h>

extern char **___Argv;

static int constructed;
static int report_fd = -1;

__attribute__((constructor)) static void construct(void) { constructed++; }
__attribute__((destructor)) static void destruct(void) {
  if (report_fd >= 0) _write(report_fd, "d", 1);
}

int main(int argc, char **argv, char **envp) {
  int fds[2], status = -1;
  char buf[8];
  pid_t pid;
  CHECK_INT(1, constructed);
  CHECK(___Argv == argv);
  CHECK(_environ == envp);
  CHECK(argv[argc] == 0);
  CHECK_INT(0, _pipe(fds));
  pid = _fork();
  if (pid == 0) {
    _close(fds[0]);
    report_fd = fds[1];
    return 3; /* returning from main runs the finalisers, then exits */
  }
  _close(fds[1]);
  CHECK_INT(1, _read(fds[0], buf, sizeof buf));
  CHECK_INT('d', buf[0]);
  CHECK_INT(0, _read(fds[0], buf, sizeof buf));
  CHECK_INT(pid, _waitpid(pid, &status, 0));
  CHECK(WIFEXITED(status));
  CHECK_INT(3, WEXITSTATUS(status));
  return test_end();
}
