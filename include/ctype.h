/* Character classes and case mapping, over the exported table __ctype:
   class bytes at index c + 1, conversion bytes at c + 258, for c from
   EOF (-1) to 255. */
#ifndef _CTYPE_H
#define _CTYPE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Class bits. */
#define _U 01    /* upper-case letter */
#define _L 02    /* lower-case letter */
#define _N 04    /* decimal digit */
#define _S 010   /* white space */
#define _P 020   /* punctuation */
#define _C 040   /* control character */
#define _B 0100  /* the printable blank */
#define _X 0200  /* hexadecimal digit */

extern unsigned char __ctype[];
extern unsigned char _ctype[];

int isalpha(int c);
int isupper(int c);
int islower(int c);
int isdigit(int c);
int isxdigit(int c);
int isalnum(int c);
int isspace(int c);
int ispunct(int c);
int isprint(int c);
int isgraph(int c);
int iscntrl(int c);
int toupper(int c);
int tolower(int c);
int _toupper(int c);
int _tolower(int c);
int _isascii(int c);
int isascii(int c);
int _toascii(int c);
int toascii(int c);

#ifdef __cplusplus
}
#endif

#define isalpha(c) ((__ctype + 1)[c] & (_U | _L))
#define isupper(c) ((__ctype + 1)[c] & _U)
#define islower(c) ((__ctype + 1)[c] & _L)
#define isdigit(c) ((__ctype + 1)[c] & _N)
#define isxdigit(c) ((__ctype + 1)[c] & _X)
#define isalnum(c) ((__ctype + 1)[c] & (_U | _L | _N))
#define isspace(c) ((__ctype + 1)[c] & _S)
#define ispunct(c) ((__ctype + 1)[c] & _P)
#define isprint(c) ((__ctype + 1)[c] & (_P | _U | _L | _N | _B))
#define isgraph(c) ((__ctype + 1)[c] & (_P | _U | _L | _N))
#define iscntrl(c) ((__ctype + 1)[c] & _C)
#define _toupper(c) ((__ctype + 258)[c])
#define _tolower(c) ((__ctype + 258)[c])
#define isascii(c) (!((c) & ~0177))
#define toascii(c) ((c) & 0177)

#endif
