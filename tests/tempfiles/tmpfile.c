/* tmpfile: an update stream whose name is gone at once, and a name taken
   after mktemp looked is never opened. The host's _access is replaced so a
   case can make every name look free. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int pretend_free;
int _access(const char *path, int mode) {
  struct stat st;
  (void)mode;
  if (pretend_free) {
    errno = ENOENT;
    return -1;
  }
  return _xstat(2, path, &st);
}

/* tmpfile's name for counter text c: the id's digits after a backspace. */
static void name_for(char *out, const char *counter) {
  char tmpl[32];
  strcpy(tmpl, "/var/tmp/");
  strcat(tmpl, counter);
  strcat(tmpl, "\bXXXXXX");
  strcpy(out, mktemp(tmpl));
}

int main(void) {
  FILE *f;
  char buf[16], name[32];
  struct stat st;
  int fd;

  test_case("a working update stream without a name");
  name_for(name, "aaa");
  f = tmpfile();
  CHECK(f != NULL);
  if (!f) return test_end();
  CHECK_INT(-1, _xstat(2, name, &st));
  CHECK_INT(5, fwrite("hello", 1, 5, f));
  rewind(f);
  CHECK_INT(5, fread(buf, 1, sizeof buf, f));
  CHECK_MEM("hello", 5, buf, 5);
  CHECK_INT(0, _fxstat(2, fileno(f), &st));
  CHECK_INT(0600, st.st_mode & 0777);
  CHECK_INT(0, fclose(f));

  test_case("a name that appears after the check is not opened");
  name_for(name, "baa");
  fd = _open(name, O_WRONLY | O_CREAT | O_EXCL, 0644);
  CHECK(fd >= 0);
  CHECK_INT(4, _write(fd, "keep", 4));
  _close(fd);
  pretend_free = 1;
  f = tmpfile();
  pretend_free = 0;
  CHECK(f != NULL);
  CHECK_INT(0, _xstat(2, name, &st));
  CHECK_INT(4, st.st_size);
  CHECK_INT(0644, st.st_mode & 0777);
  _unlink(name);
  if (f) fclose(f);
  name_for(name, "caa");
  CHECK_INT(-1, _xstat(2, name, &st)); /* the next name was used and removed */
  return test_end();
}
