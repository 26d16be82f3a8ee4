/* popen when the pipe or the fork fails, or when the pipe's descriptors are
   beyond the table. The host's _fork and _pipe are replaced: the fork
   always fails, and the pipe fails or hands out duplicates of descriptor
   2 as a case says. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

enum { FAIL, LOW, HIGH };
static int pipe_mode, fork_calls;
static int given[2];

int _pipe(int fds[2]) {
  if (pipe_mode == FAIL) {
    errno = EMFILE;
    return -1;
  }
  if (pipe_mode == LOW) {
    fds[0] = _dup(2);
    fds[1] = _dup(2);
  } else {
    fds[0] = _dup2(2, 300);
    fds[1] = _dup2(2, 301);
  }
  given[0] = fds[0];
  given[1] = fds[1];
  return 0;
}

pid_t _fork(void) {
  fork_calls++;
  errno = EAGAIN;
  return -1;
}

int main(void) {
  static const struct {
    const char *name;
    int mode, err, forks;
  } cases[] = {
      {"the pipe fails", FAIL, EMFILE, 0},
      {"the fork fails: both ends are closed", LOW, EAGAIN, 1},
      {"ends beyond the table are refused and closed", HIGH, EMFILE, 0},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    const char *modes[] = {"r", "w"};
    unsigned m;
    for (m = 0; m < 2; m++) {
      test_case(cases[i].name);
      pipe_mode = cases[i].mode;
      fork_calls = 0;
      given[0] = given[1] = -1;
      errno = 0;
      CHECK(popen("true", modes[m]) == NULL);
      CHECK_INT(cases[i].err, errno);
      CHECK_INT(cases[i].forks, fork_calls);
      if (cases[i].mode != FAIL) {
        CHECK(given[0] >= 0 && given[1] >= 0);
        CHECK_INT(-1, _fcntl(given[0], F_GETFL));
        CHECK_INT(-1, _fcntl(given[1], F_GETFL));
      }
    }
  }
  return test_end();
}
