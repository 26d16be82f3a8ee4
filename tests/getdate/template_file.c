/* The template file: DATEMSK unset or empty, a file that cannot be opened
   or is not a regular file, lines too long or without a newline, the
   longest line accepted, and no descriptor or stream left open on any of
   these paths. */
// build-flags: -fno-builtin
#include "harness.h"
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include "dates.h"

static void drop_datemsk(void) {
  char **from = _environ, **to = _environ;
  for (; *from; from++)
    if (strncmp(*from, "DATEMSK=", 8) != 0) *to++ = *from;
  *to = NULL;
}

/* The lowest free descriptor, which a leaked one would change. */
static int lowest_free(void) {
  int fd = _dup(0);
  _close(fd);
  return fd;
}

static void expect_failure(const char *what, const char *input, int err) {
  test_case(what);
  getdate_err = 0;
  CHECK(getdate(input) == NULL);
  CHECK_INT(err, getdate_err);
}

int main(void) {
  static char empty[] = "DATEMSK=", missing[] = "DATEMSK=no/such/file",
              directory[] = "DATEMSK=adir";
  char line[600];
  int free_fd;
  set_env("TZ=UTC0");
  free_fd = lowest_free();

  drop_datemsk();
  expect_failure("unset", "10:00", 1);
  set_env(empty);
  expect_failure("empty", "10:00", 1);
  set_env(missing);
  expect_failure("missing", "10:00", 2);
  _mkdir("adir", 0755);
  set_env(directory);
  expect_failure("directory", "10:00", 4);

  datemsk("%H:%M\n");
  expect_failure("no match", "tomorrow", 7);
  datemsk("%H:%M");
  expect_failure("last line without newline", "10:00", 5);

  /* 510 characters before the newline fit the line buffer: a conversion
     and blanks, which match the input's end. One more does not. */
  memset(line, ' ', sizeof line);
  memcpy(line, "%H", 2);
  line[510] = '\n';
  line[511] = '\0';
  datemsk(line);
  test_case("510 characters");
  CHECK(getdate("10") != NULL);
  line[510] = ' ';
  line[511] = '\n';
  line[512] = '\0';
  datemsk(line);
  expect_failure("511 characters", "10", 5);
  line[511] = ' ';
  memcpy(line + 580, "\n%H\n", 5);
  datemsk(line);
  expect_failure("long line before a good one", "10", 5);

  test_case("descriptors");
  CHECK_INT(free_fd, lowest_free());
  return test_end();
}
