/* Process limits of the traditional interface. */
#ifndef _ULIMIT_H
#define _ULIMIT_H

#ifdef __cplusplus
extern "C" {
#endif

#define UL_GETFSIZE 1 /* file size limit, in 512-byte blocks */
#define UL_SETFSIZE 2
#define UL_GMEMLIM 3  /* highest address the data segment may reach */
#define UL_GDESLIM 4  /* descriptor limit */

long _ulimit(int cmd, ...);
long ulimit(int cmd, ...);

#ifdef __cplusplus
}
#endif

#endif
