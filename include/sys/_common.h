/* The definitions that several public headers share: NULL and the types
   that the C standard lets more than one header give. A header names what
   it needs with _AMBER_NEED_<name> before including this one; each type is
   defined once, whichever header comes first. Not a header for programs. */

#if defined(_AMBER_NEED_NULL) && !defined(NULL)
#define NULL 0
#endif

#if defined(_AMBER_NEED_size_t) && !defined(_SIZE_T)
#define _SIZE_T
typedef __SIZE_TYPE__ size_t;
#endif

#if defined(_AMBER_NEED_ssize_t) && !defined(_SSIZE_T)
#define _SSIZE_T
typedef int ssize_t;
#endif

#if defined(_AMBER_NEED_wchar_t) && !defined(_WCHAR_T)
#define _WCHAR_T
#ifndef __cplusplus
typedef __WCHAR_TYPE__ wchar_t;
#endif
#endif

#if defined(_AMBER_NEED_off_t) && !defined(_OFF_T)
#define _OFF_T
typedef long off_t;
#endif

#if defined(_AMBER_NEED_time_t) && !defined(_TIME_T)
#define _TIME_T
typedef long time_t;
#endif

#if defined(_AMBER_NEED_clock_t) && !defined(_CLOCK_T)
#define _CLOCK_T
typedef long clock_t;
#endif

#undef _AMBER_NEED_NULL
#undef _AMBER_NEED_size_t
#undef _AMBER_NEED_ssize_t
#undef _AMBER_NEED_wchar_t
#undef _AMBER_NEED_off_t
#undef _AMBER_NEED_time_t
#undef _AMBER_NEED_clock_t
