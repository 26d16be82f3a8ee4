/* Which data files localeconv opens: none in the C locale, and none again
   once a category's name is the one its conventions were loaded for. The
   library's _open is this program's, which records the path and fails, so
   a changed category falls back to the name of its loaded conventions. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>

static int opens;
static char last_path[256];

int _open(const char *path, int flags, ...) {
  opens++;
  strncpy(last_path, path, sizeof last_path - 1);
  errno = ENOENT;
  return -1;
}

static int ends_with(const char *s, const char *tail) {
  size_t n = strlen(s), m = strlen(tail);
  return n >= m && strcmp(s + n - m, tail) == 0;
}

int main(void) {
  static char root[1100] = "AMBER_ROOT=";
  const char *build = getenv("AMBER_BUILD");
  struct lconv *lc;
  CHECK(build != NULL);
  if (!build) return test_end();
  strcat(strcat(root, build), "/root");
  if (_putenv(root) != 0) return 2;

  test_case("C");
  localeconv();
  localeconv();
  CHECK_INT(0, opens);

  /* setlocale reads the host's side itself; localeconv's open fails. */
  test_case("de_DE");
  CHECK(setlocale(LC_NUMERIC, "de_DE") != NULL);
  CHECK(setlocale(LC_MONETARY, "de_DE") != NULL);
  lc = localeconv();
  CHECK_INT(1, opens);
  CHECK(ends_with(last_path, "/de_DE/LC_NUMERIC"));
  CHECK_STR(",", lc->decimal_point);
  CHECK_STR("", lc->grouping);
  CHECK_STR("C", _cur_locale[LC_NUMERIC]);
  CHECK_STR("de_DE", _cur_locale[LC_MONETARY]);

  /* The numeric name is back at its loaded one; the monetary file is
     tried now, and its failure sets that name back too. */
  test_case("monetary");
  lc = localeconv();
  CHECK_INT(2, opens);
  CHECK(ends_with(last_path, "/de_DE/LC_MONETARY"));
  CHECK_STR("", lc->currency_symbol);
  CHECK_STR("C", _cur_locale[LC_MONETARY]);
  localeconv();
  CHECK_INT(2, opens);
  return test_end();
}
