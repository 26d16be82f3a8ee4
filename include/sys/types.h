/* Primitive system data types. */
#ifndef _SYS_TYPES_H
#define _SYS_TYPES_H

#define _AMBER_NEED_size_t
#define _AMBER_NEED_ssize_t
#define _AMBER_NEED_off_t
#define _AMBER_NEED_time_t
#define _AMBER_NEED_clock_t
#include <sys/_common.h>

/* Gives the system interfaces their own names for ids, device numbers, modes and counts, on top of
   the shared types from sys/_common.h. That include has to come first, because timestruc uses
   time_t. */
typedef long pid_t;
typedef long uid_t;
typedef long gid_t;
typedef unsigned long mode_t;
typedef unsigned long dev_t;
typedef unsigned long ino_t;
typedef unsigned long nlink_t;
typedef long blkcnt_t;
typedef long daddr_t;
typedef int key_t;
typedef long id_t;
typedef char *caddr_t;
typedef unsigned char uchar_t;
typedef unsigned short ushort_t;
typedef unsigned int uint_t;
typedef unsigned long ulong_t;
typedef unsigned char u_char;
typedef unsigned short u_short;
typedef unsigned int u_int;
typedef unsigned long u_long;

/* A time stamp split into whole seconds and the nanoseconds within that second. */
typedef struct timestruc {
  time_t tv_sec;
  long tv_nsec;
} timestruc_t;

#endif
