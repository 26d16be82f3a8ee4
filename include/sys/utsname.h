/* The names of the running system. */
#ifndef _SYS_UTSNAME_H
#define _SYS_UTSNAME_H

#ifdef __cplusplus
extern "C" {
#endif

#define SYS_NMLN 257

struct utsname {
  char sysname[SYS_NMLN];
  char nodename[SYS_NMLN];
  char release[SYS_NMLN];
  char version[SYS_NMLN];
  char machine[SYS_NMLN];
};

/* A positive value on success, -1 on failure. */
int _uname(struct utsname *name);
int uname(struct utsname *name);

#ifdef __cplusplus
}
#endif

#endif
