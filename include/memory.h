/* The memory routines, as traditional programs include them. */
#ifndef _MEMORY_H
#define _MEMORY_H

#ifdef __cplusplus
extern "C" {
#endif

#define _AMBER_NEED_size_t
#include <sys/_common.h>

/* Declares operations on counted bytes, which a NUL does not end; of the copying routines, only
   memmove allows source and destination to overlap. */
void *memccpy(void *dst, const void *src, int c, size_t n);
void *memchr(const void *s, int c, size_t n);
int memcmp(const void *a, const void *b, size_t n);
void *memcpy(void *dst, const void *src, size_t n);
void *memmove(void *dst, const void *src, size_t n);
void *memset(void *s, int c, size_t n);

#ifdef __cplusplus
}
#endif

#endif
