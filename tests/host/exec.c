/* Running programs: execl with its argument list (the shell found through
   the /sbin/sh mapping, as popen starts it), execv with the environment,
   execve with its own, and a failed exec returning -1. */
#include "harness.h"
#include <errno.h>
#include <sys/wait.h>
#include <unistd.h>

/* Starts programs in forked children and judges them by exit status, while the execs that must
   fail run in the test process itself, which survives because they return. Statuses are folded
   into one number: exit 42 gives 42, death by signal 9 gives 109, and a failed wait gives -1. */
static int status_of(pid_t pid) {
  int status = 0;
  if (_waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

int main(void) {
  static const struct {
    const char *name;
    const char *script;
    int expected;
  } cases[] = {
      {"execl: the argument list", "test \"$0\" = one && exit 7", 7},
      {"execl: the environment is passed", "test -n \"$AMBER_FIXTURES\"", 0},
      {"execl: the child's status", "exit 42", 42},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    pid_t pid;
    test_case(cases[i].name);
    pid = _fork();
    if (pid == 0) {
      /* The shell takes the first argument after the script as $0, which is how the first case
         sees "one". */
      _execl("/sbin/sh", "sh", "-c", cases[i].script, "one", (char *)0);
      /* Reached only if the exec failed; 99 matches no expected status, and leaving here keeps the
         child out of the parent's loop. */
      _exit(99);
    }
    CHECK_INT(cases[i].expected, status_of(pid));
  }

  test_case("execve with its own environment");
  {
    pid_t pid = _fork();
    if (pid == 0) {
      char *argv[] = {"sh", "-c", "test \"$ONLY\" = yes && test -z \"$HOME\"", 0};
      /* HOME is left out, so the script's second test fails if the parent's environment leaks
         through. */
      char *envp[] = {"ONLY=yes", 0};
      _execve("/bin/sh", argv, envp);
      _exit(99);
    }
    CHECK_INT(0, status_of(pid));
  }

  test_case("execv");
  {
    pid_t pid = _fork();
    if (pid == 0) {
      char *argv[] = {"sh", "-c", "exit 3", 0};
      _execv("/bin/sh", argv);
      _exit(99);
    }
    CHECK_INT(3, status_of(pid));
  }

  test_case("a program that does not exist");
  errno = 0;
  CHECK_INT(-1, _execl("./no-such-program", "x", (char *)0));
  CHECK_INT(ENOENT, errno);
  errno = 0;
  /* The directory exists, so the error is EACCES and not ENOENT. */
  CHECK_INT(-1, _execl(".", ".", (char *)0));
  CHECK_INT(EACCES, errno);
  return test_end();
}
