// demo: getdate reads dates in several forms through the templates of examples/datemsk
// demo-run: DATEMSK=$top/examples/datemsk $prog "10:30" "7:45 pm" friday "Dec 25" "25 december 2030" "12/31/2029 11:59 pm" "2031-02-28 06:00" "Tue Feb 03 08:00:00 2032" midnight "31 april 2030" 2030 "next week"; $prog 10:30
/* getdate [TEXT...]: each text (or each line of standard input) as the
   first template of the DATEMSK file that matches it makes of it, or why
   none does. */
#include <stdio.h>
#include <string.h>
#include <time.h>

static const char *const reasons[] = {
    "",
    "DATEMSK is not set",
    "the template file cannot be opened",
    "the template file's status cannot be obtained",
    "the template file is not a regular file",
    "the template file cannot be read",
    "out of memory",
    "no template matches",
    "not a valid date",
};

static void show(const char *text) {
  struct tm *tm = getdate(text);
  if (tm)
    printf("%-26s %.24s %s\n", text, asctime(tm), tzname[tm->tm_isdst > 0]);
  else
    printf("%-26s (%s)\n", text,
           getdate_err >= 1 && getdate_err <= 8 ? reasons[getdate_err] : "failed");
}

int main(int argc, char **argv) {
  char line[256];
  int i;
  if (argc > 1) {
    for (i = 1; i < argc; i++) show(argv[i]);
    return 0;
  }
  while (fgets(line, sizeof line, stdin)) {
    line[strcspn(line, "\n")] = '\0';
    show(line);
  }
  return 0;
}
