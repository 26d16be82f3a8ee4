/* localeconv: the C conventions, grouping and monetary fields from the
   data files, a numeric file of two bytes, a return to the built-in
   locale, and the files that cannot be used: the conventions loaded
   before stay and the category's name goes back to theirs. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <limits.h>
#include <locale.h>
#include <string.h>

#include "tree.h"

static void expect_numeric(const char *point, const char *sep, const char *grouping) {
  struct lconv *lc = localeconv();
  CHECK_STR(point, lc->decimal_point);
  CHECK_STR(sep, lc->thousands_sep);
  CHECK_STR(grouping, lc->grouping);
}

static void expect_monetary(const struct money *m) {
  struct lconv *lc = localeconv();
  char *got[7];
  char chars[8];
  unsigned i;
  got[0] = lc->int_curr_symbol;
  got[1] = lc->currency_symbol;
  got[2] = lc->mon_decimal_point;
  got[3] = lc->mon_thousands_sep;
  got[4] = lc->mon_grouping;
  got[5] = lc->positive_sign;
  got[6] = lc->negative_sign;
  for (i = 0; i < 7; i++) CHECK_STR(m->s[i], got[i]);
  memcpy(chars, &lc->int_frac_digits, 8);
  CHECK_MEM(m->c, 8, chars, 8);
}

static const struct money c_money = {{"", "", "", "", "", "", ""},
                                     {127, 127, 127, 127, 127, 127, 127, 127}};

int main(void) {
  struct lconv *first;
  tree_install();

  test_case("C");
  first = localeconv();
  CHECK(first == localeconv());
  expect_numeric(".", "", "");
  expect_monetary(&c_money);
  CHECK_INT(CHAR_MAX, first->n_sign_posn);

  test_case("grp");
  CHECK(setlocale(LC_NUMERIC, "grp") != NULL);
  expect_numeric(",", ".", "\3\4");
  expect_monetary(&c_money);
  CHECK(setlocale(LC_MONETARY, "grp") != NULL);
  expect_monetary(&kr_before);
  CHECK(localeconv() == first);

  test_case("two bytes");
  CHECK(setlocale(LC_NUMERIC, "two") != NULL);
  expect_numeric(";", ":", "");

  test_case("krpost");
  CHECK(setlocale(LC_MONETARY, "krpost") != NULL);
  expect_monetary(&kr_after);

  test_case("back to C");
  CHECK(setlocale(LC_ALL, "C") != NULL);
  expect_numeric(".", "", "");
  expect_monetary(&c_money);
  CHECK_STR("C", _cur_locale[LC_NUMERIC]);
  CHECK_STR("C", _cur_locale[LC_MONETARY]);
  CHECK(setlocale(LC_MONETARY, "krpost") != NULL);
  expect_monetary(&kr_after);
  CHECK(setlocale(LC_MONETARY, "POSIX") != NULL);
  expect_monetary(&c_money);
  CHECK(setlocale(LC_MONETARY, "krpost") != NULL);
  expect_monetary(&kr_after);

  /* Malformed monetary images: an offset past the data, a short file. */
  test_case("badoff");
  CHECK(setlocale(LC_MONETARY, "badoff") != NULL);
  errno = EDOM;
  expect_monetary(&kr_after);
  CHECK_INT(EDOM, errno);
  CHECK_STR("krpost", _cur_locale[LC_MONETARY]);
  test_case("short");
  CHECK(setlocale(LC_MONETARY, "short") != NULL);
  expect_monetary(&kr_after);
  CHECK_STR("krpost", _cur_locale[LC_MONETARY]);

  /* Files gone after setlocale chose them. A numeric failure returns at
     once: the decimal point and separator are the new locale's already,
     the grouping the old one's, and the monetary change waits. */
  test_case("numeric gone");
  CHECK(setlocale(LC_NUMERIC, "grp") != NULL);
  expect_numeric(",", ".", "\3\4");
  CHECK(setlocale(LC_NUMERIC, "gone") != NULL);
  CHECK(setlocale(LC_MONETARY, "grp") != NULL);
  CHECK_INT(0, _unlink("root/usr/lib/locale/gone/LC_NUMERIC"));
  errno = EDOM;
  expect_numeric("!", "?", "\3\4");
  CHECK_INT(EDOM, errno); /* localeconv does not fail */
  CHECK_STR("grp", _cur_locale[LC_NUMERIC]);
  CHECK_STR("grp", _cur_locale[LC_MONETARY]);
  CHECK_STR("kr", localeconv()->currency_symbol);
  expect_monetary(&kr_before);

  test_case("monetary gone");
  CHECK(setlocale(LC_MONETARY, "gone") != NULL);
  CHECK_INT(0, _unlink("root/usr/lib/locale/gone/LC_MONETARY"));
  errno = EDOM;
  expect_monetary(&kr_before);
  CHECK_INT(EDOM, errno);
  CHECK_STR("grp", _cur_locale[LC_MONETARY]);
  return test_end();
}
