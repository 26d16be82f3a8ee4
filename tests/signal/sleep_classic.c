/* sleep through the older signal calls (sigset, sighold, sigpause), which
   the system chooses when _uname fails: the test's own _uname does. */
#include "harness.h"
#include <errno.h>
#include <sys/utsname.h>

#include "sleep_cases.h"

static int uname_calls;
int _uname(struct utsname *name) {
  (void)name;
  uname_calls++;
  errno = EFAULT;
  return -1;
}

int main(void) {
  sleep_cases();
  test_case("the interface is chosen once");
  CHECK_INT(1, uname_calls);
  return test_end();
}
