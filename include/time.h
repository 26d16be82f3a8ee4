/* Calendar time, broken-down time, time zones and process clocks. */
#ifndef _TIME_H
#define _TIME_H

#ifdef __cplusplus
extern "C" {
#endif

#define _AMBER_NEED_NULL
#define _AMBER_NEED_size_t
#define _AMBER_NEED_time_t
#define _AMBER_NEED_clock_t
#include <sys/_common.h>

#define CLOCKS_PER_SEC 1000000

struct tm {
  int tm_sec;
  int tm_min;
  int tm_hour;
  int tm_mday;
  int tm_mon;
  int tm_year;
  int tm_wday;
  int tm_yday;
  int tm_isdst;
};

time_t time(time_t *t);
size_t strftime(char *s, size_t maxsize, const char *format,
                const struct tm *tp);

clock_t clock(void);
double difftime(time_t t1, time_t t0);
time_t mktime(struct tm *tp);
char *asctime(const struct tm *tp);
char *ctime(const time_t *clock);
struct tm *gmtime(const time_t *clock);
struct tm *localtime(const time_t *clock);
void _tzset(void);
void tzset(void);
void _ltzset(time_t t);
struct tm *_getdate(const char *text);
struct tm *getdate(const char *text);
extern int _getdate_err;
extern int getdate_err;
/* The nl_langinfo items whose texts getdate matches, ended by 0. */
extern const int _time_item[44];
/* The clock-tick rate from the environment variable HZ, or 0. */
int _abi_gethz(void);

/* The zone: standard and daylight-saving names, seconds west of UTC of
   standard and of daylight-saving time, and whether the zone has
   daylight-saving time. */
extern char *_tzname[2];
extern char *tzname[2];
extern long _timezone;
extern long timezone;
extern long _altzone;
extern long altzone;
extern int _daylight;
extern int daylight;

/* Calendar tables: days of a common and a leap year; days of each month,
   common year first; days of the year before each month. */
extern const int __year_lengths[2];
extern const int __mon_lengths[2][12];
extern const int __yday_to_month[12];
extern const int __lyday_to_month[12];
/* Built-in daylight-saving rules: rows of first year (years since 1900),
   start day and end day, newest first. */
extern const int __daytab[][3];

#ifdef __cplusplus
}
#endif

#endif
