/* The common definitions: NULL, size_t, ptrdiff_t, wchar_t, offsetof. */
#ifndef _STDDEF_H
#define _STDDEF_H

#define _AMBER_NEED_NULL
#define _AMBER_NEED_size_t
#define _AMBER_NEED_wchar_t
#include <sys/_common.h>

#ifndef _PTRDIFF_T
#define _PTRDIFF_T
typedef __PTRDIFF_TYPE__ ptrdiff_t;
#endif

#define offsetof(type, member) __builtin_offsetof(type, member)

#endif
