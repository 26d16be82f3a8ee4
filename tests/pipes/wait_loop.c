/* pclose waits by the loop over any child when the system name cannot be
   had (the host's _uname is replaced to fail): the right status, and the
   terminal signals held meanwhile are released again. */
#include "harness.h"
#include <signal.h>
#include <stdio.h>
#include <sys/utsname.h>
#include <unistd.h>

static int uname_calls;
int _uname(struct utsname *name) {
  (void)name;
  uname_calls++;
  return -1;
}

int main(void) {
  static const struct {
    const char *command;
    int status;
  } cases[] = {{"exit 5", 5 << 8}, {"exit 0", 0}, {"kill -9 $$", 9}};
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    FILE *p;
    pid_t other;
    sigset_t held;
    test_case(cases[i].command);
    /* Another child that ends first is collected by the loop on the way. */
    other = _fork();
    if (other == 0) _exit(0);
    p = popen(cases[i].command, "r");
    CHECK(p != NULL);
    if (!p) continue;
    CHECK_INT(cases[i].status, pclose(p));
    CHECK_INT(0, _sigprocmask(SIG_BLOCK, NULL, &held));
    CHECK_INT(0, sigismember(&held, SIGINT));
    CHECK_INT(0, sigismember(&held, SIGQUIT));
    CHECK_INT(0, sigismember(&held, SIGHUP));
  }
  test_case("the method is chosen once");
  CHECK_INT(1, uname_calls);
  return test_end();
}
