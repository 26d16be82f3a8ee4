/* Strings and blocks of memory. */
#ifndef _STRING_H
#define _STRING_H

#ifdef __cplusplus
extern "C" {
#endif

#define _AMBER_NEED_NULL
#define _AMBER_NEED_size_t
#include <sys/_common.h>

/* Copies, compares, searches and splits memory blocks, bounded by a count, and strings, bounded by
   their NUL. Some functions come in two spellings, plain and with a leading underscore, with
   identical signatures. */
void *memccpy(void *dst, const void *src, int c, size_t n);
void *_memccpy(void *dst, const void *src, int c, size_t n);
void *memchr(const void *s, int c, size_t n);
int memcmp(const void *a, const void *b, size_t n);
void *memcpy(void *dst, const void *src, size_t n);
/* Unlike memcpy, the two blocks may overlap. */
void *memmove(void *dst, const void *src, size_t n);
void *memset(void *s, int c, size_t n);

char *strcat(char *dst, const char *src);
char *strncat(char *dst, const char *src, size_t n);
char *strcpy(char *dst, const char *src);
/* Writes no NUL when src has n or more characters: "abcd" with n 3 leaves an unterminated "abc". A
   shorter src is padded with NULs up to n. */
char *strncpy(char *dst, const char *src, size_t n);
size_t strlen(const char *s);
int strcmp(const char *a, const char *b);
int strncmp(const char *a, const char *b, size_t n);
char *strchr(const char *s, int c);
char *strrchr(const char *s, int c);
size_t strspn(const char *s, const char *accept);
size_t strcspn(const char *s, const char *reject);
char *strpbrk(const char *s, const char *accept);
char *strstr(const char *haystack, const char *needle);
/* Overwrites delimiters in s with NULs and remembers its position; a null s continues the previous
   string. */
char *strtok(char *s, const char *delim);
char *strdup(const char *s);
char *_strdup(const char *s);
void swab(const void *src, void *dst, int n);
void _swab(const void *src, void *dst, int n);

/* The message text of an error number (host runtime). */
char *strerror(int errnum);

/* Collation in the current LC_COLLATE locale (host runtime). */
int strcoll(const char *s1, const char *s2);
/* A result of n or more means that to was too small and its contents cannot be used. */
size_t strxfrm(char *to, const char *from, size_t n);

#ifdef __cplusplus
}
#endif

#endif
