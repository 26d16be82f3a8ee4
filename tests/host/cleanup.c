/* The exit path: exit and a return from main run the atexit handlers,
   then _cleanup (the program's own definition comes first in lookup);
   _exit runs neither. Each case runs in a child that reports on a pipe. */
#include "harness.h"
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

static int report = -1;

void _cleanup(void) {
  if (report >= 0) _write(report, "C", 1);
}

static void handler(void) { _write(report, "A", 1); }

enum { by_exit, by_return, by_underscore_exit };

/* Runs main's body again in a child that ends the given way. */
static void child(int how) {
  atexit(handler);
  switch (how) {
    case by_exit: exit(3);
    case by_underscore_exit: _exit(3);
  }
}

int main(int argc, char **argv) {
  static const struct {
    const char *name;
    int how;
    const char *expected;
  } cases[] = {
      {"exit", by_exit, "AC"},
      {"return from main", by_return, "AC"},
      {"_exit", by_underscore_exit, ""},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    int fds[2], status = 0, n;
    char got[8];
    pid_t pid;
    test_case(cases[i].name);
    CHECK_INT(0, _pipe(fds));
    pid = _fork();
    if (pid == 0) {
      _close(fds[0]);
      report = fds[1];
      child(cases[i].how);
      return 3;  /* by_return: through crt1's call of exit */
    }
    _close(fds[1]);
    CHECK_INT(pid, _waitpid(pid, &status, 0));
    CHECK(WIFEXITED(status));
    CHECK_INT(3, WEXITSTATUS(status));
    n = _read(fds[0], got, sizeof got);
    CHECK_MEM(cases[i].expected, test_len(cases[i].expected), got, n < 0 ? 0 : n);
    _close(fds[0]);
  }
  return test_end();
}
