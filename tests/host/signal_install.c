/* A signal that arrives while its handler is being installed meets the old
   or the new disposition, never neither. A child switches SIGUSR1 between
   the default action (which ends it) and a handler (which answers through a
   pipe) as fast as it can, while this process sends it one signal at a time
   and waits for the answer or the child's death; a child that survives a
   signal without answering lost it. */
#include "harness.h"
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

static int answer_fd;

static void answer(int s) {
  char c = 'h';
  (void)s;
  _write(answer_fd, &c, 1);
}

static pid_t switching_child(int answers[2]) {
  char ready;
  pid_t pid = _fork();
  if (pid == 0) {
    struct sigaction handled, by_default;
    _close(answers[0]);
    answer_fd = answers[1];
    _sigemptyset(&handled.sa_mask);
    handled.sa_flags = 0;
    handled.sa_handler = answer;
    by_default = handled;
    by_default.sa_handler = SIG_DFL;
    answer(0); /* ready: the parent sends nothing before this */
    for (;;) {
      _sigaction(SIGUSR1, &by_default, 0);
      _sigaction(SIGUSR1, &handled, 0);
    }
  }
  _read(answers[0], &ready, 1);
  return pid;
}

int main(void) {
  int answers[2];
  int round, handled = 0, ended = 0, lost = 0;
  pid_t pid;
  CHECK_INT(0, _pipe(answers));
  pid = switching_child(answers);
  for (round = 0; round < 400 && lost == 0; round++) {
    int waited, status;
    struct pollfd p;
    /* The child runs on its own for a while, so that the signal lands
       at an unforeseen point of its loop. */
    _poll(0, 0, 1 + round % 3);
    _kill(pid, SIGUSR1);
    for (waited = 0; waited < 500; waited += 5) {
      p.fd = answers[0];
      p.events = POLLIN;
      p.revents = 0;
      if (_poll(&p, 1, 5) == 1) {
        char c;
        _read(answers[0], &c, 1);
        handled++;
        break;
      }
      if (_waitpid(pid, &status, WNOHANG) == pid) {
        CHECK(WIFSIGNALED(status) && WTERMSIG(status) == SIGUSR1);
        ended++;
        pid = switching_child(answers);
        break;
      }
    }
    if (waited >= 500) lost++;
  }
  _kill(pid, SIGKILL);
  _waitpid(pid, 0, 0);
  CHECK_INT(0, lost);
  CHECK(handled > 0);
  CHECK(ended > 0);
  return test_end();
}
