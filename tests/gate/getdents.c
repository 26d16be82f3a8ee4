/* _abi_getdents through the emulated gate: every entry of a fixture
   directory comes back in the system's record layout, and a failure comes
   back through _cerror. */
// memcheck: skip (enters the kernel gate, whose far call valgrind cannot run)
#include "harness.h"
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char *const expected[] = {
    ".", "..", "alpha", "beta.txt",
    "a_rather_long_file_name_that_needs_a_long_record",
};
enum { n_expected = sizeof expected / sizeof expected[0] };

static int seen[n_expected];

static void note(const char *name) {
  int i;
  for (i = 0; i < n_expected; i++)
    if (strcmp(name, expected[i]) == 0) {
      seen[i]++;
      return;
    }
  test_case(name);
  CHECK(!"an entry that is not in the fixture directory");
  test_case(0);
}

/* Reads the directory in buffers of `size` bytes; the record bounds must
   stay inside what the call returned. */
static void list(int fd, unsigned size) {
  char buf[2048];
  int n, calls = 0;
  while ((n = _abi_getdents(fd, (struct dirent *)buf, size)) > 0) {
    int off = 0;
    CHECK(n <= (int)size);
    while (off < n) {
      struct dirent *d = (struct dirent *)(buf + off);
      CHECK(d->d_reclen >= 11 && d->d_reclen % 4 == 0);
      CHECK(off + d->d_reclen <= n);
      CHECK(d->d_ino != 0);
      CHECK(strlen(d->d_name) < d->d_reclen - 10u);
      note(d->d_name);
      off += d->d_reclen;
    }
    calls++;
  }
  CHECK_INT(0, n);
  CHECK(calls >= 1);
}

int main(void) {
  static const unsigned sizes[] = {2048, 64};
  char path[1024];
  const char *fixtures = getenv("AMBER_FIXTURES");
  unsigned s;
  int i, fd;
  CHECK(fixtures != NULL);
  if (!fixtures) return test_end();
  strcpy(path, fixtures);
  strcat(path, "/gate/listing");

  for (s = 0; s < sizeof sizes / sizeof sizes[0]; s++) {
    memset(seen, 0, sizeof seen);
    fd = _open(path, O_RDONLY);
    CHECK(fd >= 0);
    list(fd, sizes[s]);
    for (i = 0; i < n_expected; i++) {
      test_case(expected[i]);
      CHECK_INT(1, seen[i]);
    }
    test_case(0);
    _close(fd);
  }

  test_case("bad descriptor");
  errno = 0;
  CHECK_INT(-1, _abi_getdents(-1, (struct dirent *)path, sizeof path));
  CHECK_INT(EBADF, errno);

  test_case("not a directory");
  strcat(path, "/alpha");
  fd = _open(path, O_RDONLY);
  errno = 0;
  CHECK_INT(-1, _abi_getdents(fd, (struct dirent *)path, sizeof path));
  CHECK_INT(ENOTDIR, errno);
  _close(fd);

  test_case("buffer too small for one entry");
  fd = _open(fixtures, O_RDONLY);
  errno = 0;
  CHECK_INT(-1, _abi_getdents(fd, (struct dirent *)path, 8));
  CHECK_INT(EINVAL, errno);
  _close(fd);
  return test_end();
}
