/* The host's locale files: the input's parts are LC_CTYPE, LC_NUMERIC,
   LC_TIME, LC_MONETARY and an LC_MESSAGES catalogue (as kvsyserr and
   Xopen_info) of the locale "fz", which is then set for every category and
   used: the class table, the decimal point of printf and strtod, strftime
   with every conversion, strerror, localeconv and every nl_langinfo
   item. */
#include <ctype.h>
#include <langinfo.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "files.h"

int fuzz_one(const unsigned char *data, unsigned size) {
  static const char *files[] = {"usr/lib/locale/fz/LC_CTYPE",
                                "usr/lib/locale/fz/LC_NUMERIC",
                                "usr/lib/locale/fz/LC_TIME",
                                "usr/lib/locale/fz/LC_MONETARY",
                                "usr/lib/locale/fz/LC_MESSAGES/kvsyserr"};
  static const int categories[] = {LC_CTYPE, LC_NUMERIC, LC_TIME,
                                   LC_MONETARY, LC_MESSAGES};
  struct fuzz_part parts[5];
  char out[1024];
  volatile unsigned sum = 0;
  unsigned i;
  time_t t = 1000000000;
  struct lconv *lc;
  fuzz_root();
  fuzz_split(data, size, parts, 5);
  for (i = 0; i < 5; i++) fuzz_write(files[i], parts[i].data, parts[i].size);
  fuzz_write("usr/lib/locale/fz/LC_MESSAGES/Xopen_info", parts[4].data,
             parts[4].size);
  fuzz_write("usr/lib/locale/fz/LC_COLLATE", "", 0);
  setlocale(LC_ALL, "fz");
  for (i = 0; i < 5; i++) setlocale(categories[i], "fz");
  sum += sprintf(out, "%.3f %g %e", 1234.5, 0.25, 1e10);
  sum += (unsigned)strtod("12.5e3", 0) + (unsigned)atof(out);
  for (i = 0; i < 256; i++) sum += isalpha(i) + toupper(i) + tolower(i);
  strftime(out, sizeof out,
           "%a %A %b %B %c %d %D %e %h %H %I %j %m %M %n %p %r %R %S %t %T "
           "%U %w %W %x %X %y %Y %Z %%", localtime(&t));
  for (i = 0; i < 160; i += 7) sum += strlen(strerror(i));
  lc = localeconv();
  sum += strlen(lc->decimal_point) + strlen(lc->thousands_sep) +
         strlen(lc->grouping) + strlen(lc->int_curr_symbol) +
         strlen(lc->currency_symbol) + strlen(lc->mon_decimal_point) +
         strlen(lc->mon_thousands_sep) + strlen(lc->mon_grouping) +
         strlen(lc->positive_sign) + strlen(lc->negative_sign) +
         lc->int_frac_digits + lc->frac_digits + lc->p_cs_precedes +
         lc->p_sep_by_space + lc->n_cs_precedes + lc->n_sep_by_space +
         lc->p_sign_posn + lc->n_sign_posn;
  for (i = 0; i <= PM_STR + 1; i++) sum += strlen(nl_langinfo(i));
  (void)sum;
  return 0;
}
