/* Device numbers through _xmknod and _xstat: the system's 14-bit major and
   18-bit minor come back from the status record as they went in, and a
   number Linux cannot hold is refused instead of making some other device.
   Making device nodes needs root: without it only the refusals run. */
#include "harness.h"
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

static dev_t device(unsigned long major, unsigned long minor) {
  return (dev_t)(major << 18 | minor);
}

int main(void) {
  static const struct {
    mode_t type;
    unsigned long major, minor;
    int ok; /* 0: refused with EINVAL */
  } cases[] = {
      {S_IFCHR, 1, 3, 1},          {S_IFCHR, 0, 0, 1},
      {S_IFBLK, 8, 17, 1},         {S_IFCHR, 4095, 5, 1},
      {S_IFCHR, 7, 0x3ffff, 1},    {S_IFCHR, 4095, 0x3ffff, 1},
      {S_IFCHR, 4096, 0, 0},       {S_IFBLK, 0x3fff, 1, 0},
      {S_IFCHR, 0x2abc, 0x100, 0},
  };
  static const char path[] = "node";
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    struct stat st;
    dev_t dev = device(cases[i].major, cases[i].minor);
    int r;
    test_case("device number");
    _unlink(path);
    errno = 0;
    r = _xmknod(_STAT_VER, path, cases[i].type | 0600, dev);
    if (!cases[i].ok) {
      CHECK_INT(-1, r);
      CHECK_INT(EINVAL, errno);
      CHECK_INT(-1, _access(path, F_OK));
      continue;
    }
    if (_getuid() != 0) continue;
    CHECK_INT(0, r);
    CHECK_INT(0, _xstat(_STAT_VER, path, &st));
    CHECK_INT(cases[i].type, st.st_mode & S_IFMT);
    CHECK_INT(dev, st.st_rdev);
  }
  test_case(NULL);
  _unlink(path);
  return test_end();
}
