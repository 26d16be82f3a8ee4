/* The size of a buffer that _findbuf allocates comes from the host's
   status record; the test answers the status requests itself. */
#include "harness.h"
#include <errno.h>
#include <stdio.h>
#include <sys/stat.h>

extern unsigned char _sobuf[1032];

static int stat_calls;
static int stat_fails;
static long blksize;

int _fxstat(int version, int fd, struct stat *st) {
  stat_calls++;
  if (stat_fails) {
    errno = EBADF;
    return -1;
  }
  st->st_blksize = blksize;
  st->st_mode = S_IFREG | 0644;
  return 0;
}

int main(void) {
  static const struct {
    const char *name;
    long blksize;
    int fails;
    int want;
  } cases[] = {
      {"block size 512", 512, 0, 512},
      {"block size 8192", 8192, 0, 8192},
      {"block size 0", 0, 0, 1024},
      {"negative block size", -4096, 0, 1024},
      {"status fails", 4096, 1, 1024},
      {"block size 1", 1, 0, 1},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    FILE *f = fopen("/dev/null", "w");
    int k;
    test_case(cases[i].name);
    blksize = cases[i].blksize;
    stat_fails = cases[i].fails;
    stat_calls = 0;
    CHECK_INT('x', putc('x', f));
    CHECK_INT(1, stat_calls);
    CHECK_INT(_IOMYBUF, f->_flag & (_IOMYBUF | _IOLBF | _IONBF));
    CHECK_INT(cases[i].want, _bufendtab[fileno(f)] - f->_base);
    /* the buffer takes what it holds, and writing goes on past it */
    for (k = 1; k < 3000; k++) putc('y', f);
    CHECK(!ferror(f));
    CHECK_INT(0, fclose(f));
  }
  test_case("stdout needs no status request");
  stat_calls = 0;
  CHECK_INT('o', putc('o', stdout));
  CHECK_INT(0, stat_calls);
  CHECK(stdout->_base == _sobuf + 4);
  return test_end();
}
