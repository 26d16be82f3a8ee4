/* The console fallback of the system log: when the log cannot be sent and
   LOG_CONS is set, a child writes the message and "\r" to /dev/syscon; the
   parent waits for it unless LOG_NOWAIT is set. The log device here is a
   directory, so it never opens. */
// build-flags: -fno-builtin
// memcheck: skip (the console fallback forks through the kernel gate, whose far call valgrind cannot run)
#include "harness.h"
#include <errno.h>
#include <syslog.h>
#include <sys/wait.h>

#include "../messages/scratch_root.h"

static char got[2048];

static const char *console(void) {
  scratch_read("root/dev/syscon", got, sizeof got);
  return got;
}

int main(void) {
  int status;
  scratch_root_install();
  scratch_device("root/dev/conslog", "dir");
  scratch_device("root/dev/syscon", "file");

  test_case("without LOG_CONS the message is dropped");
  _abi_openlog("tool", LOG_PID, 0);
  _abi_syslog(LOG_ERR, "lost %d", 1);
  CHECK_STR("", console());
  errno = 0;
  CHECK_INT(-1, _waitpid(-1, &status, 0));
  CHECK_INT(ECHILD, errno);

  test_case("LOG_CONS: the message alone, then a carriage return");
  _abi_openlog("tool", LOG_PID | LOG_CONS, 0);
  _abi_syslog(LOG_ERR, "to console %d\nnot this", 2);
  CHECK_STR("to console 2\n\r", console());
  errno = 0;
  CHECK_INT(-1, _waitpid(-1, &status, 0)); /* the child was waited for */
  CHECK_INT(ECHILD, errno);

  test_case("LOG_NOWAIT: the child is left to the caller");
  scratch_device("root/dev/syscon", "file");
  _abi_openlog("tool", LOG_CONS | LOG_NOWAIT, 0);
  _abi_syslog(LOG_WARNING, "no wait");
  CHECK(_waitpid(-1, &status, 0) > 0);
  CHECK(WIFEXITED(status));
  CHECK_INT(0, WEXITSTATUS(status));
  CHECK_STR("no wait\n\r", console());

  test_case("a console that cannot be opened");
  scratch_device("root/dev/syscon", "dir");
  _abi_openlog("tool", LOG_CONS, 0);
  _abi_syslog(LOG_WARNING, "nowhere");
  errno = 0;
  CHECK_INT(-1, _waitpid(-1, &status, 0));
  CHECK_INT(ECHILD, errno);
  return test_end();
}
