/* General utilities: memory, process end, environment, multibyte
   characters and integer conversion. */
#ifndef _STDLIB_H
#define _STDLIB_H

#ifdef __cplusplus
extern "C" {
#endif

#define _AMBER_NEED_NULL
#define _AMBER_NEED_size_t
#define _AMBER_NEED_wchar_t
#include <sys/_common.h>

typedef struct {
  int quot;
  int rem;
} div_t;

typedef struct {
  long quot;
  long rem;
} ldiv_t;

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1
#define RAND_MAX 32767

/* The longest multibyte character of the current locale: byte 520 of the
   character-class table. */
extern unsigned char __ctype[];
#define MB_CUR_MAX ((int)__ctype[520])

/* Memory (host runtime). The library allocates through the replaceable
   hook pointers. */
void *malloc(size_t size);
void *calloc(size_t count, size_t size);
void *realloc(void *ptr, size_t size);
void free(void *ptr);
extern void *(*_libc_malloc)(size_t);
extern void *(*_libc_calloc)(size_t, size_t);
extern void *(*_libc_realloc)(void *, size_t);
extern void (*_libc_free)(void *);

/* Process end (host runtime). */
void exit(int status) __attribute__((__noreturn__));
int atexit(void (*fn)(void));
void _exithandle(void);

/* Environment. */
char *getenv(const char *name);
int _putenv(char *string);
int putenv(char *string);

/* Multibyte characters. */
int mblen(const char *s, size_t n);
int mbtowc(wchar_t *pwc, const char *s, size_t n);
int wctomb(char *s, wchar_t wc);
size_t mbstowcs(wchar_t *pwcs, const char *s, size_t n);
size_t wcstombs(char *s, const wchar_t *pwcs, size_t n);

/* Integer conversion and arithmetic. */
int atoi(const char *s);
long atol(const char *s);
long strtol(const char *s, char **end, int base);
unsigned long strtoul(const char *s, char **end, int base);
int abs(int j);
long labs(long j);
div_t div(int numer, int denom);
ldiv_t ldiv(long numer, long denom);
char *_l64a(long value);
char *l64a(long value);
long _a64l(const char *s);
long a64l(const char *s);

/* Floating conversion. */
double atof(const char *s);
double strtod(const char *s, char **end);
long double strtold(const char *s, char **end);
long double _strtold(const char *s, char **end);
char *_abi_ecvt(double value, int ndigit, int *decpt, int *sign);
char *_abi_fcvt(double value, int ndigit, int *decpt, int *sign);
char *_abi_ecvtl(long double value, int ndigit, int *decpt, int *sign);
char *_abi_fcvtl(long double value, int ndigit, int *decpt, int *sign);
char *_gcvtl(long double value, int ndigit, char *buf);

/* Sorting and searching sorted arrays. */
void qsort(void *base, size_t nel, size_t width,
           int (*compar)(const void *, const void *));
void *bsearch(const void *key, const void *base, size_t nel, size_t width,
              int (*compar)(const void *, const void *));

/* Ends the process with SIGABRT. */
void abort(void) __attribute__((__noreturn__));

/* Sub-option parsing: the index of the token matching the next
   comma-separated sub-option, or -1. */
int _getsubopt(char **optionp, char *const *tokens, char **valuep);
int getsubopt(char **optionp, char *const *tokens, char **valuep);

/* The pseudo-random generator. */
int rand(void);
void srand(unsigned seed);

/* The strings of a vector joined into one allocated command string. */
char *argvtostr(char **argv);

/* Runs a command through /sbin/sh -c and gives its wait status; with a
   null command, whether the shell exists (host runtime). */
int system(const char *command);

#ifdef __cplusplus
}
#endif

#endif
