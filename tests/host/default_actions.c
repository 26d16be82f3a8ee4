/* The default actions of this system's signals: SIGPWR, like SIGCHLD,
   SIGWINCH and SIGURG, is ignored by default (Linux would end the process),
   also after a one-shot handler has run; a program asking for the
   disposition sees SIG_DFL, not SIG_IGN; and a program started by exec gets
   its own system's default back. Each case runs in a child. */
#include "harness.h"
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

static int caught;
static void count(int s) { caught += s == SIGPWR; }

static int child_status(int how) {
  int status = -1;
  pid_t pid = _fork();
  if (pid == 0) {
    static const int ignored[] = {SIGPWR, SIGCHLD, SIGWINCH, SIGURG};
    struct sigaction now;
    unsigned i;
    switch (how) {
      case 0: /* the default from start-up */
        for (i = 0; i < 4; i++) _kill(_getpid(), ignored[i]);
        _sigaction(SIGPWR, 0, &now);
        _exit(now.sa_handler == SIG_DFL ? 7 : 8);
      case 1: /* set back to the default */
        signal(SIGPWR, SIG_IGN);
        signal(SIGPWR, SIG_DFL);
        _kill(_getpid(), SIGPWR);
        _exit(7);
      case 2: /* a one-shot handler, then the default */
        signal(SIGPWR, count);
        _kill(_getpid(), SIGPWR);
        _kill(_getpid(), SIGPWR);
        _exit(caught == 1 ? 7 : 8);
      default: { /* a Linux program started by exec: its own default ends it */
        char *argv[] = {"sh", "-c", "kill -s PWR $$; exit 9", 0};
        _execve("/bin/sh", argv, _environ);
        _exit(10);
      }
    }
  }
  _waitpid(pid, &status, 0);
  return status;
}

int main(void) {
  int st;
  test_case("ignored from start-up, disposition SIG_DFL");
  st = child_status(0);
  CHECK(WIFEXITED(st));
  CHECK_INT(7, WEXITSTATUS(st));
  test_case("set back to SIG_DFL");
  st = child_status(1);
  CHECK(WIFEXITED(st));
  CHECK_INT(7, WEXITSTATUS(st));
  test_case("after a one-shot handler");
  st = child_status(2);
  CHECK(WIFEXITED(st));
  CHECK_INT(7, WEXITSTATUS(st));
  test_case("exec gives the new program its default");
  st = child_status(3);
  CHECK(WIFSIGNALED(st));
  CHECK_INT(SIGPWR, WTERMSIG(st));
  return test_end();
}
