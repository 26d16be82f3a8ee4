/* Directory streams: every entry once, telldir/seekdir come back to an
   entry, seekdir to 0 starts again, and failures set errno. */
#include "harness.h"
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Lists a fixture directory once to the end, then moves the same stream back and reads again. The
   first pass tallies each name in seen, at its index in this table, and saves the position after
   two entries together with the name of the third, which the seek check later expects. The fixture
   must hold exactly these names. */
static const char *const names[] = {
    ".", "..", "alpha", "beta.txt",
    "a_rather_long_file_name_that_needs_a_long_record",
};
enum { n_names = sizeof names / sizeof names[0] };

static int index_of(const char *name) {
  int i;
  for (i = 0; i < n_names; i++)
    if (strcmp(name, names[i]) == 0) return i;
  return -1;
}

int main(void) {
  char path[1024];
  int seen[n_names] = {0}, i, count = 0;
  long pos = -1;
  char after[256] = "";
  struct dirent *e;
  DIR *d;
  const char *fixtures = getenv("AMBER_FIXTURES");
  CHECK(fixtures != NULL);
  /* A failed CHECK does not stop the test, and strcpy below must not be given a null pointer. */
  if (!fixtures) return test_end();
  strcpy(path, fixtures);
  strcat(path, "/gate/listing");

  test_case("every entry once");
  d = _opendir(path);
  CHECK(d != NULL);
  if (!d) return test_end();
  /* NULL from _readdir can mean the end or an error, so errno is cleared first to tell them apart. */
  errno = 0;
  while ((e = _readdir(d)) != NULL) {
    int k = index_of(e->d_name);
    CHECK(k >= 0);
    if (k >= 0) seen[k]++;
    if (++count == 2) {
      pos = _telldir(d);
    } else if (count == 3) {
      strcpy(after, e->d_name);
    }
  }
  CHECK_INT(0, errno); /* the end is not an error */
  for (i = 0; i < n_names; i++) {
    test_case(names[i]);
    /* A missing entry would leave 0 here and a repeated one 2. */
    CHECK_INT(1, seen[i]);
  }

  test_case("seekdir to a told position");
  _seekdir(d, pos);
  e = _readdir(d);
  CHECK(e != NULL);
  if (e) CHECK_STR(after, e->d_name);

  test_case("seekdir to the start");
  _seekdir(d, 0);
  count = 0;
  while (_readdir(d)) count++;
  CHECK_INT(n_names, count);
  CHECK_INT(0, _closedir(d));

  test_case("a missing directory");
  errno = 0;
  CHECK(_opendir("./no-such-directory") == NULL);
  CHECK_INT(ENOENT, errno);

  test_case("a file is not a directory");
  strcat(path, "/alpha");
  errno = 0;
  CHECK(_opendir(path) == NULL);
  CHECK_INT(ENOTDIR, errno);
  return test_end();
}
