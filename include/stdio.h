/* Buffered streams: the stream record, the stream table, the character
   macros and the stream functions.

   The record's layout and the table are shared with compiled programs: the
   character macros below read and update _cnt and _ptr inline and call the
   library only when the buffer runs out. */
#ifndef _STDIO_H
#define _STDIO_H

#ifdef __cplusplus
extern "C" {
#endif

#define _AMBER_NEED_NULL
#define _AMBER_NEED_size_t
#include <sys/_common.h>

/* A stream position: the byte offset that ftell reports. */
typedef long fpos_t;

#define BUFSIZ 1024
#define EOF (-1)

/* Records in the static stream table; further records come in blocks. */
#define _NFILE 60
#define FOPEN_MAX _NFILE
#define FILENAME_MAX 1024
#define L_tmpnam 25
#define L_ctermid 9
#define TMP_MAX 17576
#define P_tmpdir "/var/tmp/"

#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2

/* The stream record: 16 bytes. _flag 0 marks a free record. */
typedef struct _iobuf {
  int _cnt;              /* unread bytes, or room left for writing */
  unsigned char *_ptr;   /* next byte to read or free byte to write */
  unsigned char *_base;  /* start of the buffer; null while it has none */
  unsigned char _flag;   /* state bits below */
  unsigned char _file;   /* file descriptor */
  unsigned char _pad[2]; /* reserved, zero */
} FILE;

/* State bits of _flag. */
#define _IOREAD 0x01  /* reading (also: memory target of the print engine) */
#define _IOWRT 0x02   /* writing (with _IOREAD: string source of scanning) */
#define _IONBF 0x04   /* unbuffered */
#define _IOMYBUF 0x08 /* buffer allocated by the library */
#define _IOEOF 0x10   /* end of file seen */
#define _IOERR 0x20   /* error seen */
#define _IOLBF 0x40   /* line-buffered */
#define _IORW 0x80    /* open for update */

/* setvbuf modes: the same bits. */
#define _IOFBF 0

extern FILE __iob[_NFILE];
extern FILE _iob[_NFILE];
extern unsigned char *_bufendtab[];

#define stdin (&__iob[0])
#define stdout (&__iob[1])
#define stderr (&__iob[2])

/* Slow paths of the character macros. */
int __filbuf(FILE *stream);
int _filbuf(FILE *stream);
int __flsbuf(int c, FILE *stream);
int _flsbuf(int c, FILE *stream);

/* Opening, closing, buffering and positioning. */
FILE *fopen(const char *path, const char *mode);
FILE *_realfopen(const char *path, const char *mode);
FILE *freopen(const char *path, const char *mode, FILE *stream);
FILE *_realfreopen(const char *path, const char *mode, FILE *stream);
FILE *_fdopen(int fd, const char *mode);
FILE *fdopen(int fd, const char *mode);
int fclose(FILE *stream);
int fflush(FILE *stream);
void setbuf(FILE *stream, char *buf);
int setvbuf(FILE *stream, char *buf, int type, size_t size);
int fseek(FILE *stream, long offset, int origin);
long ftell(FILE *stream);
void rewind(FILE *stream);
int fgetpos(FILE *stream, fpos_t *pos);
int fsetpos(FILE *stream, const fpos_t *pos);
long _tell(int fd);
long tell(int fd);
int _isatty(int fd);
int isatty(int fd);

/* Characters, words, lines and blocks. */
int getc(FILE *stream);
int fgetc(FILE *stream);
int getchar(void);
int putc(int c, FILE *stream);
int fputc(int c, FILE *stream);
int putchar(int c);
int ungetc(int c, FILE *stream);
int _getw(FILE *stream);
int getw(FILE *stream);
int _putw(int w, FILE *stream);
int putw(int w, FILE *stream);
char *fgets(char *s, int n, FILE *stream);
char *gets(char *s);
int fputs(const char *s, FILE *stream);
int puts(const char *s);
size_t fread(void *ptr, size_t size, size_t count, FILE *stream);
size_t fwrite(const void *ptr, size_t size, size_t count, FILE *stream);

/* State queries. */
int feof(FILE *stream);
int ferror(FILE *stream);
void clearerr(FILE *stream);
int _fileno(FILE *stream);
int fileno(FILE *stream);

/* Formatted output. */
int printf(const char *format, ...);
int fprintf(FILE *stream, const char *format, ...);
int sprintf(char *s, const char *format, ...);
int vprintf(const char *format, __builtin_va_list args);
int vfprintf(FILE *stream, const char *format, __builtin_va_list args);
int vsprintf(char *s, const char *format, __builtin_va_list args);
int _doprnt(const char *format, __builtin_va_list args, FILE *stream);

/* Formatted input. */
int scanf(const char *format, ...);
int fscanf(FILE *stream, const char *format, ...);
int sscanf(const char *s, const char *format, ...);
int _doscan(FILE *stream, const char *format, __builtin_va_list args);

/* The character macros: inline on the record while the buffer lasts. */
#define getc(p) (--(p)->_cnt < 0 ? __filbuf(p) : (int)*(p)->_ptr++)
#define putc(x, p)                                                   \
  (--(p)->_cnt < 0 ? __flsbuf((unsigned char)(x), (p))               \
                   : (int)(*(p)->_ptr++ = (unsigned char)(x)))
#define getchar() getc(stdin)
#define putchar(x) putc((x), stdout)
#define clearerr(p) ((void)((p)->_flag &= (unsigned char)~(_IOERR | _IOEOF)))
#define feof(p) ((p)->_flag & _IOEOF)
#define ferror(p) ((p)->_flag & _IOERR)
#define fileno(p) ((p)->_file)

/* Error report: the text of errno on descriptor 2, after s and ": ". */
void perror(const char *s);

/* Temporary files, the terminal's name, pipes to commands, the user's name
   and password prompts. */
#define L_cuserid 9
char *_mktemp(char *tmpl);
char *mktemp(char *tmpl);
char *tmpnam(char *s);
FILE *tmpfile(void);
char *_ctermid(char *s);
char *ctermid(char *s);
char *_tempnam(const char *dir, const char *prefix);
char *tempnam(const char *dir, const char *prefix);
FILE *_popen(const char *command, const char *mode);
FILE *popen(const char *command, const char *mode);
int _pclose(FILE *stream);
int pclose(FILE *stream);
char *_cuserid(char *s);
char *cuserid(char *s);
char *_getpass(const char *prompt);
char *getpass(const char *prompt);

/* Removing and renaming files (host runtime). */
int remove(const char *path);
int rename(const char *from, const char *to);

#ifdef __cplusplus
}
#endif

#endif
