/* setlocale: the names of every category, the built-in locale, named
   locales loaded from files (class table, decimal point, time names),
   LC_ALL as one name or as the full list, refusals that change nothing,
   and _fullocale. */
// build-flags: -no-pie
#include "harness.h"
#include <locale.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "locale_tree.h"

// Switches categories between the built-in locale and the fixture tree, checking the returned
// names together with the state behind them: _cur_locale, __ctype and _numeric. That state is
// shared by the whole process, so the tests depend on order: each one that changes a category sets
// it back to "C", which the next takes as its starting point.
static const char *name_of(int cat) {
  const char *n = setlocale(cat, NULL);
  return n ? n : "(null)";
}

static void all_names_are(const char *expect) {
  int cat;
  // Relies on the category numbers being consecutive. LC_ALL is checked apart, since its result
  // may be a list.
  for (cat = LC_CTYPE; cat <= LC_MESSAGES; cat++) {
    CHECK_STR(expect, name_of(cat));
    CHECK_STR(expect, _cur_locale[cat]);
  }
}

static void builtin_locale(void) {
  all_names_are("C");
  CHECK_STR("C", name_of(LC_ALL));
  CHECK_INT('.', _numeric[0]);
  CHECK_INT(0, _numeric[1]);
  CHECK(setlocale(-1, NULL) == NULL);
  CHECK(setlocale(7, NULL) == NULL);
  CHECK(setlocale(7, "C") == NULL);
  // "POSIX" selects the built-in locale too but is reported under its own name, not as "C".
  CHECK_STR("POSIX", setlocale(LC_ALL, "POSIX"));
  all_names_are("POSIX");
  CHECK_STR("C", setlocale(LC_ALL, "C"));
  /* The result of a single category is its slot. */
  CHECK(setlocale(LC_TIME, NULL) == _cur_locale[LC_TIME]);
}

// Must start in the "C" locale. The LC_ALL lists have five names, seven names, and six with an
// unknown fourth; in the last, the first three could load, so a partial switch would show up in
// the checks after the call.
static void refused_names(void) {
  static const struct {
    int cat;
    const char *name;
  } cases[] = {
      {LC_CTYPE, "nosuch"},          {LC_ALL, "nosuch"},
      {LC_NUMERIC, "../xx"},         {LC_TIME, "xx/"},
      {LC_MESSAGES, ".."},           {LC_COLLATE, "."},
      {LC_CTYPE, "fifteen_chars_x"}, {LC_CTYPE, "bad"},
      {LC_NUMERIC, "bad"},           {LC_TIME, "bad"},
      {LC_MONETARY, "yy"},           {LC_ALL, "yy"},
      {LC_ALL, "/xx/xx/xx/xx/xx"},   {LC_ALL, "/xx/xx/xx/xx/xx/xx/xx"},
      {LC_ALL, "/xx/xx/xx/nosuch/xx/xx"},
      {LC_CTYPE, "cs6"},             {LC_CTYPE, "cslong"},
  };
  unsigned i;
  unsigned char before[521];
  memcpy(before, __ctype, sizeof before);
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].name);
    CHECK(setlocale(cases[i].cat, cases[i].name) == NULL);
    all_names_are("C");
    CHECK_INT('.', _numeric[0]);
    CHECK(memcmp(before, __ctype, sizeof before) == 0);
  }
  test_case(NULL);
}

static void named_categories(void) {
  unsigned char c_table[521];
  memcpy(c_table, __ctype, sizeof c_table);

  CHECK_STR("xx", setlocale(LC_CTYPE, "xx"));
  // Character c is looked up at 1 + c and at 258 + c, so these read bytes 98 and 323, one in each
  // part of the table.
  CHECK_INT(XX_CLASS_BYTE, __ctype[1 + 'a']);
  CHECK_INT(XX_CLASS_BYTE, __ctype[258 + 'A']);
  CHECK_STR("C", setlocale(LC_CTYPE, "C"));
  CHECK(memcmp(c_table, __ctype, sizeof c_table) == 0);
  CHECK_STR("cs5", setlocale(LC_CTYPE, "cs5"));
  // The cs5 file has 5 in byte 520, which MB_CUR_MAX must report, and 4 in byte 516, its third
  // width.
  CHECK_INT(5, MB_CUR_MAX);
  CHECK_INT(4, __ctype[516]);
  CHECK_STR("C", setlocale(LC_CTYPE, "C"));

  CHECK_STR("xx", setlocale(LC_NUMERIC, "xx"));
  CHECK_INT(',', _numeric[0]);
  CHECK_INT('.', _numeric[1]);
  CHECK_STR("POSIX", setlocale(LC_NUMERIC, "POSIX"));
  CHECK_INT('.', _numeric[0]);
  // The second byte must be cleared as well, or the '.' loaded from xx would remain.
  CHECK_INT(0, _numeric[1]);

  CHECK_STR("xx", setlocale(LC_MESSAGES, "xx"));
  CHECK_STR("yy", setlocale(LC_MESSAGES, "yy"));
  CHECK_STR("xx", setlocale(LC_COLLATE, "xx"));
  CHECK_STR("xx", setlocale(LC_MONETARY, "xx"));
  CHECK_STR("C", setlocale(LC_ALL, "C"));
}

static void whole_locale(void) {
  char full[128];
  CHECK_STR("xx", setlocale(LC_ALL, "xx"));
  all_names_are("xx");
  CHECK_INT(XX_CLASS_BYTE, __ctype[1 + '0']);
  CHECK_INT(',', _numeric[0]);

  CHECK_STR("C", setlocale(LC_NUMERIC, "C"));
  // Once the categories differ, LC_ALL gives one name per category in number order, each after a
  // slash; LC_NUMERIC is second.
  CHECK_STR("/xx/C/xx/xx/xx/xx", setlocale(LC_ALL, NULL));
  // Copied because later setlocale calls may overwrite the returned string.
  strcpy(full, setlocale(LC_ALL, NULL));
  CHECK_STR("C", setlocale(LC_ALL, "C"));
  CHECK_STR("/xx/C/xx/xx/xx/xx", setlocale(LC_ALL, full));
  CHECK_STR("xx", name_of(LC_CTYPE));
  CHECK_STR("C", name_of(LC_NUMERIC));

  /* A name that is one of the library's own slots. */
  CHECK_STR("xx", setlocale(LC_ALL, setlocale(LC_CTYPE, NULL)));
  all_names_are("xx");
  CHECK_STR("C", setlocale(LC_ALL, "C"));
  CHECK_INT('.', _numeric[0]);
}

/* "" takes the name from LC_ALL, then the category's variable, then LANG. */
static void from_environment(void) {
  // A variable set to an empty string counts as not set, so with these four empty the result is
  // "C".
  _putenv("LC_ALL=");
  _putenv("LC_TIME=");
  _putenv("LC_NUMERIC=");
  _putenv("LANG=");
  CHECK_STR("C", setlocale(LC_TIME, ""));
  _putenv("LANG=xx");
  CHECK_STR("xx", setlocale(LC_TIME, ""));
  _putenv("LC_NUMERIC=POSIX");
  // Each category is resolved by itself: LC_NUMERIC finds its own variable, the others fall
  // through to LANG.
  CHECK_STR("/xx/POSIX/xx/xx/xx/xx", setlocale(LC_ALL, ""));
  _putenv("LC_ALL=C");
  CHECK_STR("C", setlocale(LC_ALL, ""));
  _putenv("LC_ALL=nosuch");
  // A bad name in LC_ALL is refused; the lookup does not go on to LANG, where "xx" would have
  // loaded.
  CHECK(setlocale(LC_CTYPE, "") == NULL);
  CHECK_STR("C", name_of(LC_CTYPE));
  _putenv("LC_ALL=");
  _putenv("LC_NUMERIC=");
  _putenv("LANG=");
  CHECK_STR("C", setlocale(LC_ALL, ""));
}

static void time_names(void) {
  /* 2000-02-29 13:05:09, a Tuesday. */
  struct tm t = {9, 5, 13, 29, 1, 100, 2, 59, 0};
  char buf[128];
  CHECK_STR("xx", setlocale(LC_TIME, "xx"));
  // The count leaves out the NUL. tm_wday 2 picks the third name of a list that starts on Sunday
  // (dim, lun, mar), and hour 13 picks "soir".
  CHECK_INT(44, strftime(buf, sizeof buf, "%a %A %b %B %p %X %x", &t));
  CHECK_STR("mar mardi fevr fevrier soir 13h05 29.02.2000", buf);
  // The locale's %c format itself contains %X, which must be expanded in turn to 13h05.
  strftime(buf, sizeof buf, "%c", &t);
  CHECK_STR("mardi 29 fevrier 2000, 13h05", buf);
  CHECK_STR("C", setlocale(LC_TIME, "C"));
  strftime(buf, sizeof buf, "%a %B %p", &t);
  CHECK_STR("Tue February PM", buf);
}

// Only the path text is built: "C" has no directory in the tree and still gets a path, without the
// test's root in front.
static void full_paths(void) {
  CHECK_STR("/usr/lib/locale/xx/LC_NUMERIC", _fullocale("xx", "LC_NUMERIC"));
  CHECK_STR("/usr/lib/locale/C/LC_MONETARY", _fullocale("C", "LC_MONETARY"));
  CHECK(_fullocale("../etc", "LC_NUMERIC") == NULL);
  CHECK(_fullocale("", "LC_NUMERIC") == NULL);
  CHECK(_fullocale(NULL, "LC_NUMERIC") == NULL);
}

int main(void) {
  locale_tree_install();
  builtin_locale();
  refused_names();
  named_categories();
  whole_locale();
  from_environment();
  time_names();
  full_paths();
  return test_end();
}
