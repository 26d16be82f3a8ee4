/* A template file whose status cannot be obtained: code 3. The host's
   status call is replaced by one that fails. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <sys/stat.h>
#include <time.h>

#include "dates.h"

int _xstat(int version, const char *path, struct stat *buf) {
  errno = EIO;
  return -1;
}

int main(void) {
  set_env("TZ=UTC0");
  datemsk("%H:%M\n");
  getdate_err = 0;
  CHECK(getdate("10:00") == NULL);
  CHECK_INT(3, getdate_err);
  return test_end();
}
