/* remove and rename: files and empty directories, the errors in this
   system's numbering, and absolute paths resolved under the system root. */
// build-flags: -fno-builtin
// memcheck: skip (passes bad pointers on purpose)
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

static void make(const char *path, const char *text) {
  int fd = _open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) _exit(2);
  _write(fd, text, test_len(text));
  _close(fd);
}

static int exists(const char *path) { return _access(path, F_OK) == 0; }

static void contents(const char *path, const char *expect) {
  char buf[64];
  int fd = _open(path, O_RDONLY), n = -1;
  if (fd >= 0) {
    n = _read(fd, buf, sizeof buf - 1);
    _close(fd);
  }
  if (n < 0) n = 0;
  buf[n] = 0;
  CHECK_STR(expect, buf);
}

static void removing(void) {
  test_case("a file");
  make("f", "x");
  CHECK_INT(0, remove("f"));
  CHECK(!exists("f"));
  test_case("an empty directory");
  CHECK_INT(0, _mkdir("d", 0755));
  CHECK_INT(0, remove("d"));
  CHECK(!exists("d"));
  test_case("a directory that is not empty");
  CHECK_INT(0, _mkdir("full", 0755));
  make("full/x", "x");
  errno = 0;
  CHECK_INT(-1, remove("full"));
  CHECK(errno == ENOTEMPTY || errno == EEXIST);
  CHECK(exists("full/x"));
  test_case("nothing there");
  errno = 0;
  CHECK_INT(-1, remove("missing"));
  CHECK_INT(ENOENT, errno);
  test_case("a bad pointer");
  errno = 0;
  CHECK_INT(-1, remove((const char *)16));
  CHECK_INT(EFAULT, errno);
}

static void renaming(void) {
  test_case("to a new name");
  make("a", "one");
  CHECK_INT(0, rename("a", "b"));
  CHECK(!exists("a"));
  contents("b", "one");
  test_case("over an existing file");
  make("c", "two");
  CHECK_INT(0, rename("c", "b"));
  contents("b", "two");
  test_case("a file over a directory");
  CHECK_INT(0, _mkdir("dir", 0755));
  errno = 0;
  CHECK_INT(-1, rename("b", "dir"));
  CHECK_INT(EISDIR, errno);
  contents("b", "two");
  test_case("a missing source");
  errno = 0;
  CHECK_INT(-1, rename("missing", "b"));
  CHECK_INT(ENOENT, errno);
  contents("b", "two");
}

/* Absolute paths go through the system root, like every host path call. */
static void under_root(void) {
  static char var[1200];
  char cwd[1024];
  if (!_getcwd(cwd, sizeof cwd - 32)) _exit(2);
  CHECK_INT(0, _mkdir("root", 0755));
  make("root/old", "rooted");
  make("root/new", "");
  __builtin_memcpy(var, "AMBER_ROOT=", 11);
  __builtin_memcpy(var + 11, cwd, test_len(cwd));
  __builtin_memcpy(var + 11 + test_len(cwd), "/root", 6);
  CHECK_INT(0, _putenv(var));
  /* Both names exist under the root, so neither falls back to the
     machine's own file tree. */
  test_case("rename under the root");
  CHECK_INT(0, rename("/old", "/new"));
  contents("root/new", "rooted");
  test_case("remove under the root");
  CHECK_INT(0, remove("/new"));
  CHECK(!exists("root/new"));
}

/* What a run leaves, so that the next one starts afresh. */
static void tidy(void) {
  static const char *const left[] = {"f", "d", "full/x", "full", "a", "b", "c",
                                     "dir", "root/old", "root/new", "root"};
  unsigned i;
  for (i = 0; i < sizeof left / sizeof left[0]; i++) remove(left[i]);
}

int main(void) {
  tidy();
  removing();
  renaming();
  under_root();
  tidy();
  return test_end();
}
