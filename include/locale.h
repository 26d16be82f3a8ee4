/* Locale selection and conventions. */
#ifndef _LOCALE_H
#define _LOCALE_H

#ifdef __cplusplus
extern "C" {
#endif

#define _AMBER_NEED_NULL
#include <sys/_common.h>

#define LC_CTYPE 0
#define LC_NUMERIC 1
#define LC_TIME 2
#define LC_COLLATE 3
#define LC_MONETARY 4
#define LC_MESSAGES 5
#define LC_ALL 6

struct lconv {
  char *decimal_point;
  char *thousands_sep;
  char *grouping;
  char *int_curr_symbol;
  char *currency_symbol;
  char *mon_decimal_point;
  char *mon_thousands_sep;
  char *mon_grouping;
  char *positive_sign;
  char *negative_sign;
  char int_frac_digits;
  char frac_digits;
  char p_cs_precedes;
  char p_sep_by_space;
  char n_cs_precedes;
  char n_sep_by_space;
  char p_sign_posn;
  char n_sign_posn;
};

char *setlocale(int category, const char *locale);
struct lconv *localeconv(void);

/* The host's locale state: the current locale name of each category
   (LC_CTYPE to LC_MESSAGES) in 15-byte slots, the decimal-point and
   thousands-separator bytes of LC_NUMERIC, and the path of a category's
   data file for a locale name (null for a name that is not usable). */
extern char _cur_locale[6][15];
extern unsigned char _numeric[2];
char *_fullocale(const char *name, const char *category);

#ifdef __cplusplus
}
#endif

#endif
