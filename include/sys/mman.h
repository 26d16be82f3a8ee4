/* Memory management: the memcntl commands. */
#ifndef _SYS_MMAN_H
#define _SYS_MMAN_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* memcntl commands. */
#define MC_SYNC 1     /* write back pages: arg is MS_ASYNC/MS_SYNC/MS_INVALIDATE */
#define MC_LOCK 2     /* lock the pages in memory */
#define MC_UNLOCK 3
#define MC_ADVISE 4   /* arg is an MADV_ value */
#define MC_LOCKAS 5   /* lock the address space: arg is MCL_ flags */
#define MC_UNLOCKAS 6

#define MS_ASYNC 0x1
#define MS_INVALIDATE 0x2
#define MS_SYNC 0x4

#define MCL_CURRENT 0x1
#define MCL_FUTURE 0x2

#define MADV_NORMAL 0
#define MADV_RANDOM 1
#define MADV_SEQUENTIAL 2
#define MADV_WILLNEED 3
#define MADV_DONTNEED 4

/* attr and mask select pages by attribute; only 0 (all pages) is served. */
int _memcntl(caddr_t addr, size_t len, int cmd, caddr_t arg, int attr,
             int mask);
int memcntl(caddr_t addr, size_t len, int cmd, caddr_t arg, int attr,
            int mask);

int _mlock(const void *addr, size_t len);
int mlock(const void *addr, size_t len);

#ifdef __cplusplus
}
#endif

#endif
