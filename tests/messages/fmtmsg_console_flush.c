/* fmtmsg to the console: the console stream is buffered, so its bytes are
   written when it is closed; a write that fails then makes the result
   MM_NOCON, and standard error is unaffected. */
// build-flags: -fno-builtin
#include "harness.h"
#include <fmtmsg.h>
#include <stdio.h>

#include "scratch_root.h"
#include "stdio/syslog.h"

int main(void) {
  char got[256];
  int next;
  scratch_root_install();
  scratch_device("root/dev/console", "file");
  next = _dup(0); /* the descriptor fopen will get */
  _close(next);

  test_case("the console write fails at close");
  log_reset(&wlog);
  wlog.fail_fd = next;
  CHECK_INT(MM_NOCON, fmtmsg(MM_CONSOLE, "L", MM_ERROR, "t", 0, 0));
  CHECK(wlog.calls >= 1);
  CHECK_INT(next, wlog.fd[0]);
  scratch_read("root/dev/console", got, sizeof got);
  CHECK_STR("", got);

  test_case("the same message when the write works");
  log_reset(&wlog);
  CHECK_INT(MM_OK, fmtmsg(MM_CONSOLE, "L", MM_ERROR, "t", 0, 0));
  scratch_read("root/dev/console", got, sizeof got);
  CHECK_STR("L: ERROR: t\n", got);
  return test_end();
}
