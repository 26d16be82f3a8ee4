/* Variable argument lists, over the compiler's own argument walking. */
#ifndef _STDARG_H
#define _STDARG_H

typedef __builtin_va_list va_list;
#define va_start(ap, last) __builtin_va_start(ap, last)
#define va_arg(ap, type) __builtin_va_arg(ap, type)
#define va_end(ap) __builtin_va_end(ap)
#if (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L) || defined(__cplusplus)
#define va_copy(dst, src) __builtin_va_copy(dst, src)
#endif
#define __va_copy(dst, src) __builtin_va_copy(dst, src)

#endif
