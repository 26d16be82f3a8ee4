/* Commands of the system-information call (_abi_sysinfo): each copies a
   text of at most count bytes, NUL-terminated, into buf and returns the
   length the whole text needs with its NUL. */
#ifndef _SYS_SYSTEMINFO_H
#define _SYS_SYSTEMINFO_H

#ifdef __cplusplus
extern "C" {
#endif

#define SI_SYSNAME 1
#define SI_HOSTNAME 2
#define SI_RELEASE 3
#define SI_VERSION 4
#define SI_MACHINE 5
#define SI_ARCHITECTURE 6
#define SI_SRPC_DOMAIN 9

int _abi_sysinfo(int command, char *buf, long count);

#ifdef __cplusplus
}
#endif

#endif
