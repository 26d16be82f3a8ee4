/* The user database. */
#ifndef _PWD_H
#define _PWD_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One entry of "/etc/passwd": name:password[,aging]:uid:gid:comment:dir:shell.
   pw_comment and pw_gecos are both the comment field. */
struct passwd {
  char *pw_name;
  char *pw_passwd;
  uid_t pw_uid;
  gid_t pw_gid;
  char *pw_age;
  char *pw_comment;
  char *pw_gecos;
  char *pw_dir;
  char *pw_shell;
};

/* The entry of a user number, in static storage overwritten by the next
   call; null when there is none. */
struct passwd *_getpwuid(uid_t uid);
struct passwd *getpwuid(uid_t uid);

/* Reading the user database entry by entry: the library's own stream on
   "/etc/passwd", or a stream the caller opened (a FILE of stdio.h). The
   record and its strings are overwritten by the next read. */
struct _iobuf;
void _abi_setpwent(void);
void _abi_endpwent(void);
struct passwd *_abi_getpwent(void);
struct passwd *_abi_fgetpwent(struct _iobuf *stream);

#ifdef __cplusplus
}
#endif

#endif
