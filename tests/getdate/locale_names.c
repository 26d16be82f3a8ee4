/* getdate with the names and formats of the shipped locales: day and
   month names, %x, %X and %c from the locale, upper case folded by the
   locale's class table, the name table refilled when the time locale
   changes, and EUC text in the Japanese locale. */
// build-flags: -fno-builtin
#include "harness.h"
#include <locale.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include "dates.h"

struct row {
  const char *ctype, *time_locale;
  const char *templates;
  const char *input;
  int err;
  struct date want;
};

#define MAR3 {2027, 3, 3, 10, 15, 0}

static const struct row rows[] = {
    {"C", "de_DE", "%A %d %B %Y %H:%M\n", "Mittwoch 3 M\xe4rz 2027 10:15", 0, MAR3},
    {"C", "de_DE", "%a %d %b %Y %H:%M\n", "mi 3 m\xe4r 2027 10:15", 0, MAR3},
    {"C", "de_DE", "%x %H:%M\n", "03.03.2027 10:15", 0, MAR3},
    {"C", "de_DE", "%x %X\n", "03.03.2027 10:15:00", 0, MAR3},
    {"C", "de_DE", "%c\n", "Mi 03 M\xe4r 2027 10:15:00", 0, MAR3},
    {"C", "de_DE", "%c\n", "Do 03 M\xe4r 2027 10:15:00", 8},
    /* Upper case folds only by the class table in effect. */
    {"C", "de_DE", "%B %d %Y %H:%M\n", "M\xc4RZ 3 2027 10:15", 7},
    {"de_DE", "de_DE", "%B %d %Y %H:%M\n", "M\xc4RZ 3 2027 10:15", 0, MAR3},
    /* Back in C: English names again, the German ones no longer. */
    {"C", "C", "%A %d %B %Y %H:%M\n", "Mittwoch 3 M\xe4rz 2027 10:15", 7},
    {"C", "C", "%A %d %B %Y %H:%M\n", "Wednesday 3 March 2027 10:15", 0, MAR3},
    /* 2027年03月03日, 3月, 午後 3 (3 PM). */
    {"ja_JP.eucJP", "ja_JP.eucJP", "%x %H:%M\n",
     "2027\xc7\xaf" "03\xb7\xee" "03\xc6\xfc 10:15", 0, MAR3},
    {"ja_JP.eucJP", "ja_JP.eucJP", "%Y %B %d %H:%M\n", "2027 3\xb7\xee 3 10:15", 0, MAR3},
    {"ja_JP.eucJP", "ja_JP.eucJP", "%Y-%m-%d %p %I\n", "2027-03-03 \xb8\xe1\xb8\xe5 3", 0,
     {2027, 3, 3, 15, 0, 0}},
    {"ja_JP.eucJP", "ja_JP.eucJP", "%Y-%m-%d %X\n",
     "2027-03-03 10\xbb\xfe" "15\xca\xac" "00\xc9\xc3", 0, MAR3},
};

int main(void) {
  static char root[1100] = "AMBER_ROOT=";
  const char *build = getenv("AMBER_BUILD");
  unsigned i;
  CHECK(build != NULL);
  if (!build) return test_end();
  strcat(strcat(root, build), "/root");
  set_env(root);
  set_env("TZ=UTC0");
  for (i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    const struct row *r = &rows[i];
    struct tm *tm;
    test_case(r->input);
    CHECK(setlocale(LC_CTYPE, r->ctype) != NULL);
    CHECK(setlocale(LC_TIME, r->time_locale) != NULL);
    datemsk(r->templates);
    getdate_err = 0;
    tm = getdate(r->input);
    if (r->err) {
      CHECK(tm == NULL);
      CHECK_INT(r->err, getdate_err);
    } else {
      check_date(tm, r->want);
    }
  }
  return test_end();
}
