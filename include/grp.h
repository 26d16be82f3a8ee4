/* The group database. */
#ifndef _GRP_H
#define _GRP_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One entry of "/etc/group": name:password:gid:member[,member...].
   gr_mem is a null-terminated array of the member names. */
struct group {
  char *gr_name;
  char *gr_passwd;
  gid_t gr_gid;
  char **gr_mem;
};

/* Reading the group database entry by entry: the library's own stream on
   "/etc/group", or a stream the caller opened (a FILE of stdio.h). The
   record, its strings and members are overwritten by the next read. */
struct _iobuf;
void _abi_setgrent(void);
void _abi_endgrent(void);
struct group *_abi_getgrent(void);
struct group *_abi_fgetgrent(struct _iobuf *stream);

#ifdef __cplusplus
}
#endif

#endif
