/* abort in child processes: the default action with the streams flushed,
   a handler that returns (exit status 1), an ignored signal, a handler
   installed with sigaction and its flags; raise. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

static volatile int caught;
static void returns(int s) { caught = s; }
static void aborts_again(int s) {
  (void)s;
  fputs(" again", stdout);
  abort();
}

/* Installed with SA_SIGINFO: it must be called with its information. */
static void with_info(int s, siginfo_t *info, void *context) {
  (void)context;
  _exit(info->si_signo == s && info->si_pid == _getpid() ? 3 : 4);
}

enum setup { plain, handler, ignored, nested, info };

/* Runs abort in a child whose standard output is the file "out" with
   "pending" buffered in it; the wait status. */
static int run(enum setup how, char *out, int size) {
  int status = 0, fd, n;
  pid_t pid = _fork();
  if (pid == 0) {
    fd = _open("out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    _dup2(fd, 1);
    if (how == handler) signal(SIGABRT, returns);
    if (how == ignored) signal(SIGABRT, SIG_IGN);
    if (how == nested) signal(SIGABRT, aborts_again);
    if (how == info) {
      struct sigaction act;
      act.sa_flags = SA_SIGINFO;
      act.sa_sigaction = with_info;
      _sigemptyset(&act.sa_mask);
      _sigaction(SIGABRT, &act, NULL);
    }
    fputs("pending", stdout);
    abort();
  }
  _waitpid(pid, &status, 0);
  fd = _open("out", O_RDONLY);
  n = _read(fd, out, size - 1);
  out[n < 0 ? 0 : n] = 0;
  _close(fd);
  return status;
}

int main(void) {
  static const struct {
    const char *name;
    enum setup how;
    int signalled, code; /* the signal, or 0 and the exit code */
    const char *output;
  } cases[] = {
      {"default action: SIGABRT, streams flushed", plain, SIGABRT, 0, "pending"},
      {"a handler that returns: exit status 1", handler, 0, 1, ""},
      {"an ignored signal: exit status 1", ignored, 0, 1, ""},
      {"abort from the handler: flushed once, then SIGABRT", nested, SIGABRT, 0,
       "pending again"},
      {"a handler installed with SA_SIGINFO keeps its flags", info, 0, 3, ""},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char out[64];
    int status = run(cases[i].how, out, sizeof out);
    test_case(cases[i].name);
    if (cases[i].signalled) {
      CHECK(WIFSIGNALED(status));
      CHECK_INT(cases[i].signalled, WTERMSIG(status));
    } else {
      CHECK(WIFEXITED(status));
      CHECK_INT(cases[i].code, WEXITSTATUS(status));
    }
    CHECK_STR(cases[i].output, out);
  }

  test_case("raise runs the handler at once");
  signal(SIGUSR2, returns);
  CHECK_INT(0, raise(SIGUSR2));
  CHECK_INT(SIGUSR2, caught);
  test_case("raise of a bad signal");
  errno = 0;
  CHECK_INT(-1, raise(99));
  CHECK_INT(EINVAL, errno);
  return test_end();
}
