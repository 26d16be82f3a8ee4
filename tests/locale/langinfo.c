/* nl_langinfo: every item in the C locale, items out of range, the
   built-in names when strftime gives nothing, formats and answers from
   the Xopen_info catalogue with LC_MESSAGES put back afterwards, the
   radix characters and the currency string. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <langinfo.h>
#include <locale.h>
#include <string.h>

#include "tree.h"

static const char *const c_items[49] = {
    NULL,
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
    "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat",
    "January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December",
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
    ".", "", "yes", "no", "",
    "%a %b %d %H:%M:%S %Y", "%m/%d/%y", "%H:%M:%S", "AM", "PM"};

/* The built-in names, for a locale whose strftime names are empty. */
static const char *const builtin[][2] = {
    {"Sunday", "Sun"}, {"Monday", "Mon"}, {"Tuesday", "Tue"},
    {"Wednesday", "Wed"}, {"Thursday", "Thur"}, {"Friday", "Fri"},
    {"Saturday", "Sat"}};
static const char *const builtin_months[][2] = {
    {"January", "Jan"}, {"Feburary", "Feb"}, {"March", "Mar"},
    {"April", "Apr"}, {"May", "May"}, {"June", "Jun"}, {"July", "Jul"},
    {"August", "Aug"}, {"September", "Sep"}, {"October", "Oct"},
    {"November", "Nov"}, {"December", "Dec"}};

int main(void) {
  static const nl_item outside[] = {0, 49, -1, 1000, -2147483647 - 1};
  static const struct {
    const char *locale;
    const char *want;
  } currency[] = {{"grp", "-kr"}, {"krpost", "+kr"}, {"nosym", ""}, {"emptysym", ""},
                  {"C", ""}};
  int i;
  tree_install();

  for (i = 1; i <= 48; i++) {
    test_case(c_items[i]);
    CHECK_STR(c_items[i], nl_langinfo(i));
  }
  test_case("outside");
  for (i = 0; i < (int)(sizeof outside / sizeof outside[0]); i++)
    CHECK_STR("", nl_langinfo(outside[i]));
  test_case("one buffer");
  CHECK(nl_langinfo(DAY_1) == nl_langinfo(MON_1));
  CHECK(nl_langinfo == _nl_langinfo);

  test_case("built-in names");
  CHECK(setlocale(LC_TIME, "names") != NULL);
  for (i = 0; i < 7; i++) {
    CHECK_STR(builtin[i][0], nl_langinfo(DAY_1 + i));
    CHECK_STR(builtin[i][1], nl_langinfo(ABDAY_1 + i));
  }
  for (i = 0; i < 12; i++) {
    CHECK_STR(builtin_months[i][0], nl_langinfo(MON_1 + i));
    CHECK_STR(builtin_months[i][1], nl_langinfo(ABMON_1 + i));
  }
  CHECK_STR("AM", nl_langinfo(AM_STR));
  CHECK_STR("PM", nl_langinfo(PM_STR));

  /* Formats come from the time locale's catalogue, whatever LC_MESSAGES
     is, and LC_MESSAGES is put back. */
  test_case("formats");
  CHECK_STR("C", setlocale(LC_MESSAGES, NULL));
  CHECK_STR("%Hh%M", nl_langinfo(T_FMT));
  CHECK_STR("%m/%d/%y", nl_langinfo(D_FMT));
  CHECK_STR("%a %b %d %H:%M:%S %Y", nl_langinfo(D_T_FMT));
  CHECK_STR("C", setlocale(LC_MESSAGES, NULL));
  CHECK(setlocale(LC_TIME, "C") != NULL);
  CHECK(setlocale(LC_MESSAGES, "names") != NULL);
  CHECK_STR("%H:%M:%S", nl_langinfo(T_FMT));
  CHECK_STR("names", setlocale(LC_MESSAGES, NULL));

  /* A time locale without catalogues gives the defaults, and that is no
     failure: errno stays as it was. */
  test_case("no catalogue");
  CHECK(setlocale(LC_MESSAGES, "C") != NULL);
  CHECK(setlocale(LC_TIME, "timeonly") != NULL);
  errno = EDOM;
  CHECK_STR("%H:%M:%S", nl_langinfo(T_FMT));
  CHECK_STR("%a %b %d %H:%M:%S %Y", nl_langinfo(D_T_FMT));
  CHECK_INT(EDOM, errno);
  CHECK_STR("C", setlocale(LC_MESSAGES, NULL));
  CHECK(setlocale(LC_TIME, "C") != NULL);
  CHECK(setlocale(LC_MESSAGES, "names") != NULL);

  /* Answers come from the locale named first: LC_CTYPE's. */
  test_case("answers");
  CHECK_STR("yes", nl_langinfo(YESSTR));
  CHECK_STR("no", nl_langinfo(NOSTR));
  CHECK(setlocale(LC_ALL, "names") != NULL);
  CHECK_STR("oui", nl_langinfo(YESSTR));
  CHECK_STR("non", nl_langinfo(NOSTR));
  CHECK(setlocale(LC_MESSAGES, "C") != NULL);
  CHECK_STR("oui", nl_langinfo(YESSTR));
  CHECK_STR("C", setlocale(LC_MESSAGES, NULL));
  CHECK(setlocale(LC_CTYPE, "C") != NULL);
  CHECK(setlocale(LC_MESSAGES, "names") != NULL);
  CHECK_STR("yes", nl_langinfo(YESSTR));
  CHECK(setlocale(LC_ALL, "C") != NULL);

  test_case("radix");
  CHECK(setlocale(LC_NUMERIC, "grp") != NULL);
  CHECK_STR(",", nl_langinfo(RADIXCHAR));
  CHECK_STR(".", nl_langinfo(THOUSEP));
  CHECK(nl_langinfo(RADIXCHAR) == localeconv()->decimal_point);

  for (i = 0; i < (int)(sizeof currency / sizeof currency[0]); i++) {
    test_case(currency[i].locale);
    CHECK(setlocale(LC_MONETARY, currency[i].locale) != NULL);
    CHECK_STR(currency[i].want, nl_langinfo(CRNCYSTR));
  }
  /* A symbol longer than the buffer is cut to fit it. */
  test_case("longsym");
  CHECK(setlocale(LC_MONETARY, "longsym") != NULL);
  {
    const char *s = nl_langinfo(CRNCYSTR);
    CHECK_INT(127, strlen(s));
    CHECK_INT('-', s[0]);
    CHECK(strspn(s + 1, "k") == 126);
  }
  return test_end();
}
