/* Locale information items. */
#ifndef _LANGINFO_H
#define _LANGINFO_H

#include <nl_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DAY_1 1 /* full day names, Sunday first */
#define DAY_2 2
#define DAY_3 3
#define DAY_4 4
#define DAY_5 5
#define DAY_6 6
#define DAY_7 7
#define ABDAY_1 8 /* abbreviated day names */
#define ABDAY_2 9
#define ABDAY_3 10
#define ABDAY_4 11
#define ABDAY_5 12
#define ABDAY_6 13
#define ABDAY_7 14
#define MON_1 15 /* full month names */
#define MON_2 16
#define MON_3 17
#define MON_4 18
#define MON_5 19
#define MON_6 20
#define MON_7 21
#define MON_8 22
#define MON_9 23
#define MON_10 24
#define MON_11 25
#define MON_12 26
#define ABMON_1 27 /* abbreviated month names */
#define ABMON_2 28
#define ABMON_3 29
#define ABMON_4 30
#define ABMON_5 31
#define ABMON_6 32
#define ABMON_7 33
#define ABMON_8 34
#define ABMON_9 35
#define ABMON_10 36
#define ABMON_11 37
#define ABMON_12 38
#define RADIXCHAR 39 /* decimal point */
#define THOUSEP 40   /* thousands separator */
#define YESSTR 41    /* affirmative answer */
#define NOSTR 42     /* negative answer */
#define CRNCYSTR 43  /* currency symbol, '-' before it when it precedes
                        the amount, '+' when it follows */
#define D_T_FMT 44   /* date-and-time format */
#define D_FMT 45     /* date format */
#define T_FMT 46     /* time format */
#define AM_STR 47    /* ante meridiem */
#define PM_STR 48    /* post meridiem */

char *_nl_langinfo(nl_item item);
char *nl_langinfo(nl_item item);

#ifdef __cplusplus
}
#endif

#endif
