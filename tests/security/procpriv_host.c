/* The privilege requests against the host's own calls, which have no
   kernel facility behind them on Linux: procprivl passes on its "not
   supported", and procprivc, finding no privilege capability, skips. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <priv.h>
#include <sys/hostcalls.h>

int main(void) {
  int word = 0;
  errno = 0;
  CHECK_INT(-1, _secsys(4, &word));
  CHECK_INT(ENOSYS, errno);
  errno = 0;
  CHECK_INT(-1, procprivl(1, 5, 0));
  CHECK_INT(ENOSYS, errno);
  errno = 0;
  CHECK_INT(-1, procprivl(1, 5, 0)); /* -1 is not 0: asked again */
  CHECK_INT(ENOSYS, errno);
  errno = 0;
  CHECK_INT(0, procprivc(1, 5, 0));
  CHECK_INT(0, errno);
  return test_end();
}
