/* Counts near INT_MAX: a message whose formatted length comes close to the
   largest int is measured or printed on a sink that takes every byte and
   keeps none (the test's own _write drops what goes to the scratch root's
   null device). lfmt with a null stream and the system log must refuse the
   record, not overrun it; pfmt and lfmt must report a total they cannot
   count as a failure, as printf does. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <pfmt.h>
#include <stdio.h>
#include <sys/stat.h>
#include <syslog.h>

#include "scratch_root.h"

static struct stat sink; /* root/dev/null, once made */

int _write(int fd, const void *buf, unsigned n) {
  struct stat st;
  long r;
  if (fd > 2 && sink.st_ino && fstat(fd, &st) == 0 && st.st_ino == sink.st_ino &&
      st.st_dev == sink.st_dev)
    return (int)n;
  __asm__ volatile("int $0x80" : "=a"(r) : "a"(4L), "b"(fd), "c"(buf), "d"(n) : "memory");
  return r < 0 ? -1 : (int)r;
}

static int file_size(const char *path) {
  struct stat st;
  return stat(path, &st) == 0 ? (int)st.st_size : -1;
}

int main(void) {
  FILE *null;
  scratch_root_install();
  scratch_device("root/dev/conslog", "file");
  CHECK_INT(0, stat("root/dev/null", &sink));

  test_case("lfmt, null stream: a text of INT_MAX - 2 characters is refused");
  errno = 0;
  CHECK_INT(-2, lfmt(NULL, MM_ERROR, "x:1:%2147483645d", 5));
  CHECK_INT(ERANGE, errno);
  test_case("lfmt, null stream: so is a severity word of that length");
  CHECK_INT(0, addsev(9, "%2147483645d"));
  errno = 0;
  CHECK_INT(-2, lfmt(NULL, 9, "x:1:text"));
  CHECK_INT(ERANGE, errno);
  CHECK_INT(0, file_size("root/dev/conslog"));

  test_case("pfmt: a total past INT_MAX is a failure");
  null = fopen("/dev/null", "w");
  CHECK(null != NULL);
  setlabel("UX:big");
  errno = 0;
  CHECK_INT(-1, pfmt(null, MM_ERROR, "x:1:%2147483640d", 5));
  CHECK_INT(EOVERFLOW, errno);
  test_case("lfmt: such a message is not printed, so not logged");
  CHECK_INT(-1, lfmt(null, MM_ERROR, "x:1:%2147483640d", 5));
  test_case("pfmt: a total just within INT_MAX is counted");
  /* "UX:big: " 8, "ERROR: " 7 */
  CHECK_INT(2147483647, pfmt(null, MM_ERROR, "x:1:%2147483632d", 5));
  fclose(null);
  setlabel(NULL);

  test_case("syslog: a message of INT_MAX - 8 characters is dropped");
  _abi_openlog("id", 0, 0);
  _abi_syslog(LOG_ERR, "%2147483639d", 5);
  CHECK_INT(0, file_size("root/dev/conslog"));
  _abi_syslog(LOG_ERR, "%d", 5);
  CHECK(file_size("root/dev/conslog") > 0);
  return test_end();
}
