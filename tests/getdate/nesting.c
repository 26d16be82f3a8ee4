/* A locale whose formats name themselves (%c inside the date-and-time
   format, %X inside the time format): getdate stops nesting and reports
   no match instead of recursing without end. */
// build-flags: -fno-builtin
#include "harness.h"
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include "dates.h"

int main(void) {
  static char root[1100] = "AMBER_ROOT=";
  static const char *const dirs[] = {"root", "root/usr", "root/usr/lib",
                                     "root/usr/lib/locale", "root/usr/lib/locale/loop",
                                     "root/usr/lib/locale/loop/LC_MESSAGES"};
  unsigned i;
  if (!_getcwd(root + 11, 1000)) return 2;
  strcat(root, "/root");
  set_env(root);
  set_env("TZ=UTC0");
  for (i = 0; i < sizeof dirs / sizeof dirs[0]; i++) _mkdir(dirs[i], 0755);
  fixture_text("root/usr/lib/locale/loop/LC_MESSAGES/Xopen_info", "1 %X\n3 at %c\n");
  fixture_text("root/usr/lib/locale/loop/LC_TIME",
             "Jan\nFeb\nMar\nApr\nMay\nJun\nJul\nAug\nSep\nOct\nNov\nDec\n"
             "January\nFebruary\nMarch\nApril\nMay\nJune\nJuly\nAugust\n"
             "September\nOctober\nNovember\nDecember\n"
             "Sun\nMon\nTue\nWed\nThu\nFri\nSat\n"
             "Sunday\nMonday\nTuesday\nWednesday\nThursday\nFriday\nSaturday\n"
             "%X\n%m/%d/%y\nat %c\nAM\nPM\n");
  CHECK(setlocale(LC_TIME, "loop") != NULL);
  datemsk("%c\n%X\n%H:%M\n");
  getdate_err = 0;
  CHECK(getdate("at at at at at at 10:00") == NULL);
  CHECK_INT(7, getdate_err);
  /* The plain template after them still works. */
  CHECK(getdate("10:00") != NULL);
  return test_end();
}
