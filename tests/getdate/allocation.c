/* getdate when memory runs out: the name table (errno ENOMEM, getdate_err
   unchanged), the string store, the line buffer and the input copy (code
   6), each allocation failed alone through the library's allocator hook;
   then the same call succeeds. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "dates.h"

static void *(*real_malloc)(size_t);
static size_t refused_size;

static void *picky_malloc(size_t n) {
  return n == refused_size ? NULL : real_malloc(n);
}

/* 39 characters, so that its copy is the only 40-byte request. */
static const char input[] = "12:34                                  ";

int main(void) {
  static const struct {
    const char *what;
    size_t size;
    int err;
  } cases[] = {
      {"string store block", 512 + 16, 6},
      {"line buffer", 512, 6},
      {"input copy", sizeof input, 6},
  };
  unsigned i;
  set_env("TZ=UTC0");
  datemsk("%H:%M\n");
  real_malloc = _libc_malloc;
  _libc_malloc = picky_malloc;

  test_case("name table");
  refused_size = 44 * sizeof(char *);
  getdate_err = 0;
  errno = 0;
  CHECK(getdate(input) == NULL);
  CHECK_INT(ENOMEM, errno);
  CHECK_INT(0, getdate_err);

  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].what);
    refused_size = cases[i].size;
    getdate_err = 0;
    CHECK(getdate(input) == NULL);
    CHECK_INT(cases[i].err, getdate_err);
  }

  test_case("nothing refused");
  refused_size = 0;
  getdate_err = 0;
  {
    struct tm *tm = getdate(input);
    CHECK(tm != NULL);
    if (tm) CHECK_INT(34, tm->tm_min);
  }
  CHECK_INT(0, getdate_err);
  _libc_malloc = real_malloc;
  return test_end();
}
