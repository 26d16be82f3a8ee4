/* Process times in clock ticks. */
#ifndef _SYS_TIMES_H
#define _SYS_TIMES_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Carries the tick counts that times reports: user and system time, for the process and for its
   waited-for children. */
struct tms {
  clock_t tms_utime;
  clock_t tms_stime;
  clock_t tms_cutime;
  clock_t tms_cstime;
};

clock_t _times(struct tms *buf);
clock_t times(struct tms *buf);

#ifdef __cplusplus
}
#endif

#endif
