/* Characters and words: the macros and their out-of-line forms, the slow
   paths, update streams switching direction, ungetc, getw and putw, and
   streams on closed descriptors. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

/* Drives streams mostly one byte or word at a time and checks results, errno, the flag bits and
   the buffer fields along the way. make_file and read_back go through plain descriptors, so they
   set up and inspect the file's real contents even while a stream holds unwritten bytes. Some
   tests reuse files left by earlier ones: state_queries opens the one that char_forms wrote. */
static void make_file(const char *path, const char *text, unsigned n) {
  int fd = _open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  _write(fd, text, n);
  _close(fd);
}

/* Loops because one read may return less than asked, and stops at size, end of file or an error.
   buf gets no terminating zero. */
static int read_back(const char *path, char *buf, int size) {
  int fd = _open(path, O_RDONLY), n = 0, r;
  while (n < size && (r = _read(fd, buf + n, size - n)) > 0) n += r;
  _close(fd);
  return n;
}

/* The macros and the functions behave the same. */
static int m_getc(FILE *f) { return getc(f); }
static int m_putc(int c, FILE *f) { return putc(c, f); }
#undef getc
#undef putc
/* m_getc and m_putc were compiled while the macros were defined. After the #undef, getc and putc
   name the functions, here and in the tests below. */
static const struct {
  const char *name;
  int (*get)(FILE *);
  int (*put)(int, FILE *);
} forms[] = {{"macros", m_getc, m_putc}, {"getc and putc", getc, putc},
             {"fgetc and fputc", fgetc, fputc}};

static void char_forms(void) {
  unsigned i;
  for (i = 0; i < sizeof forms / sizeof forms[0]; i++) {
    FILE *f;
    char back[8];
    int k;
    test_case(forms[i].name);
    f = fopen("ch", "w");
    CHECK_INT('a', forms[i].put('a', f));
    /* The result is 0xff and not -1, so a written -1 is not taken for EOF. */
    CHECK_INT(0xff, forms[i].put(-1, f)); /* the low byte, unsigned */
    CHECK_INT(0x80, forms[i].put(0x180, f));
    CHECK_INT(0, fclose(f));
    CHECK_INT(3, read_back("ch", back, 8));
    CHECK_MEM("a\xff\x80", 3, back, 3);
    f = fopen("ch", "r");
    CHECK_INT('a', forms[i].get(f));
    CHECK_INT(0xff, forms[i].get(f));
    CHECK_INT(0x80, forms[i].get(f));
    CHECK(!feof(f));
    CHECK_INT(EOF, forms[i].get(f));
    CHECK(feof(f));
    CHECK_INT(0, f->_cnt);
    k = forms[i].get(f); /* tries again at end of file */
    CHECK_INT(EOF, k);
    fclose(f);
  }
}

static void state_queries(void) {
  FILE *f = fopen("ch", "r");
#undef feof
#undef ferror
#undef clearerr
#undef fileno
  test_case("feof, ferror, clearerr, fileno");
  f->_flag |= _IOEOF | _IOERR;
  /* The functions return the masked flag bit, 16 or 32, not 1. */
  CHECK_INT(16, feof(f));
  CHECK_INT(32, ferror(f));
  clearerr(f);
  CHECK_INT(0, feof(f));
  CHECK_INT(0, ferror(f));
  CHECK_INT(f->_file, fileno(f));
  CHECK_INT(f->_file, _fileno(f));
  fclose(f);
}

static void wrong_direction(void) {
  FILE *f;
  test_case("getc on a write-only stream");
  f = fopen("wo", "w");
  errno = 0;
  CHECK_INT(EOF, getc(f));
  CHECK_INT(EBADF, errno);
  /* The two directions differ: getc on a write-only stream reports through errno alone, while putc
     on a read-only one also sets the error flag. */
  CHECK_INT(0, ferror(f));
  test_case("putc on a read-only stream");
  fclose(f);
  f = fopen("wo", "r");
  errno = 0;
  CHECK_INT(EOF, putc('x', f));
  CHECK_INT(EBADF, errno);
  CHECK(ferror(f));
  fclose(f);
}

static void update_switch(void) {
  FILE *f;
  char back[8];
  test_case("update stream: write after reading to end of file");
  make_file("up", "xy", 2);
  f = fopen("up", "r+");
  CHECK_INT('x', getc(f));
  CHECK_INT('y', getc(f));
  errno = 0;
  CHECK_INT(EOF, putc('!', f)); /* buffer used up, end of file not seen */
  CHECK_INT(EBADF, errno);
  CHECK(ferror(f));
  clearerr(f);
  CHECK_INT(EOF, getc(f));
  CHECK_INT('z', putc('z', f));
  /* Once the end has been seen, putc turns the stream to writing: _IOWRT is set, _IOREAD and
     _IOEOF are cleared, and z lands after xy. */
  CHECK_INT(_IORW | _IOWRT, f->_flag & (_IORW | _IOWRT | _IOREAD | _IOEOF));
  CHECK_INT(0, fclose(f));
  CHECK_INT(3, read_back("up", back, 8));
  CHECK_MEM("xyz", 3, back, 3);
  test_case("update stream: read after a flush");
  f = fopen("up", "r+");
  CHECK_INT('A', putc('A', f));
  CHECK_INT(0, fflush(f));
  /* With both direction bits clear, the next call may go either way. The flush left the file
     offset at 1, so getc returns y. */
  CHECK_INT(0, f->_flag & (_IOWRT | _IOREAD));
  CHECK_INT('y', getc(f));
  fclose(f);
}

static void unget(void) {
  FILE *f;
  int i;
  test_case("ungetc on a fresh stream");
  make_file("u", "abc", 3);
  f = fopen("u", "r");
  /* Four bytes can be pushed back before anything is read; a fifth is refused. They come back last
     in, first out: 4 3 2 1, then a from the file. */
  for (i = 0; i < 4; i++) CHECK_INT('1' + i, ungetc('1' + i, f));
  CHECK_INT(EOF, ungetc('5', f));
  CHECK_INT('4', getc(f));
  CHECK_INT('3', getc(f));
  CHECK_INT('2', getc(f));
  CHECK_INT('1', getc(f));
  CHECK_INT('a', getc(f));
  test_case("ungetc after reading");
  CHECK_INT(0x141, ungetc(0x141, f)); /* the result is c as passed */
  CHECK_INT(0x41, getc(f));
  CHECK_INT('b', getc(f));
  test_case("ungetc clears end of file");
  CHECK_INT('c', getc(f));
  CHECK_INT(EOF, getc(f));
  CHECK_INT('c', ungetc('c', f));
  CHECK(!feof(f));
  CHECK_INT('c', getc(f));
  test_case("ungetc of EOF");
  /* EOF is refused, not pushed back as byte 0xff. */
  CHECK_INT(EOF, ungetc(EOF, f));
  fclose(f);
  test_case("ungetc on a writing stream");
  f = fopen("uw", "w");
  putc('x', f);
  errno = 0;
  CHECK_INT(EOF, ungetc('y', f));
  CHECK_INT(EBADF, errno);
  fclose(f);
  test_case("ungetc on an update stream between directions");
  f = fopen("u", "r+");
  CHECK_INT('q', ungetc('q', f));
  CHECK(f->_ptr == f->_base); /* landed at _ptr, not in the reserve */
  CHECK_INT(1, f->_cnt);
  CHECK_INT('q', getc(f));
  CHECK_INT('a', getc(f));
  fclose(f);
}

static void words(void) {
  static const int values[] = {0, 1, -1, 0x12345678, -2147483647 - 1};
  FILE *f;
  unsigned i;
  char back[4];
  test_case("putw and getw");
  f = fopen("w", "w");
  for (i = 0; i < sizeof values / sizeof values[0]; i++)
    CHECK_INT(0, putw(values[i], f));
  fclose(f);
  CHECK_INT(4, read_back("w", back, 4));
  CHECK_MEM("\0\0\0\0", 4, back, 4);
  f = fopen("w", "r");
  for (i = 0; i < sizeof values / sizeof values[0]; i++) {
    /* The value -1 equals EOF, so only feof and ferror tell it from the end of the file; that is
       why both are checked after each word. */
    CHECK_INT(values[i], getw(f));
    CHECK(!feof(f) && !ferror(f));
  }
  CHECK_INT(EOF, getw(f));
  CHECK(feof(f));
  fclose(f);
  test_case("getw on 2 bytes");
  make_file("w2", "ab", 2);
  f = fopen("w2", "r");
  CHECK_INT(EOF, getw(f));
  CHECK(feof(f));
  CHECK_INT(EOF, getw(f)); /* end of file already set: nothing read */
  fclose(f);
  test_case("putw on a read-only stream");
  f = fopen("w2", "r");
  /* The result is the error bit, 32, not EOF. */
  CHECK_INT(32, putw(7, f));
  fclose(f);
}

static void closed_descriptor(void) {
  FILE *f;
  char buf[8];
  int fd;
  test_case("writing to a closed descriptor");
  f = fopen("cd", "w");
  fd = fileno(f);
  _close(fd);
  /* The bytes only reach the buffer, so fwrite succeeds; the bad descriptor shows at the flush. */
  CHECK_INT(3, fwrite("abc", 1, 3, f));
  errno = 0;
  CHECK_INT(EOF, fflush(f));
  CHECK_INT(EBADF, errno);
  CHECK(ferror(f));
  CHECK(f->_ptr == f->_base); /* the buffer is empty afterwards */
  CHECK_INT(EOF, fclose(f));
  test_case("reading from a closed descriptor");
  make_file("cd", "data", 4);
  f = fopen("cd", "r");
  _close(fileno(f));
  errno = 0;
  CHECK_INT(EOF, getc(f));
  CHECK_INT(EBADF, errno);
  CHECK(ferror(f));
  CHECK(!feof(f));
  CHECK(fgets(buf, sizeof buf, f) == NULL);
  CHECK_INT(0, fread(buf, 1, 4, f));
  CHECK_INT(EOF, fclose(f));
  test_case("unbuffered putc to a closed descriptor");
  f = fopen("cd", "w");
  setvbuf(f, NULL, _IONBF, 0);
  _close(fileno(f));
  /* Without a buffer the write happens inside putc, so the failure comes back at once. */
  CHECK_INT(EOF, putc('x', f));
  CHECK(ferror(f));
  CHECK_INT(EOF, fputs("abc", f));
  CHECK_INT(EOF, fclose(f));
}

static void both_modes(void) {
  FILE *f = fopen("both", "w");
  char back[4];
  test_case("putc with both _IONBF and _IOLBF set by hand");
  CHECK_INT('a', putc('a', f)); /* fully buffered: one byte pending */
  CHECK_INT(0, fflush(f));
  f->_flag |= _IONBF | _IOLBF;
  /* A count of 0 keeps putc from just storing the byte, so it has to look at the mode flags. */
  f->_cnt = 0;
  CHECK_INT('b', putc('b', f)); /* written at once, as unbuffered */
  CHECK_INT(2, read_back("both", back, 4));
  CHECK_MEM("ab", 2, back, 2);
  fclose(f);
}

static void flush_all(void) {
  FILE *a, *b, *r;
  char back[8];
  test_case("fflush(NULL) with one failing stream");
  a = fopen("fa", "w");
  b = fopen("fb", "w");
  r = fopen("fb", "r");
  fputs("one", a);
  fputs("two", b);
  /* This passes when getc gives EOF, which shows that "two" is still only in b's buffer. */
  CHECK_INT('t', getc(r) == EOF ? 't' : 0); /* empty so far */
  _close(fileno(a));
  CHECK_INT(EOF, fflush(NULL));
  CHECK_INT(3, read_back("fb", back, 8));
  CHECK_MEM("two", 3, back, 3);
  /* The second flush succeeds because the failed one emptied a's buffer, leaving nothing to write. */
  CHECK_INT(0, fflush(NULL));
  fclose(a);
  fclose(b);
  fclose(r);
}

void _flushlbf(void);

static void line_buffered_only(void) {
  FILE *full = fopen("full", "w"), *line = fopen("line", "w");
  FILE *in;
  char back[8];
  test_case("_flushlbf writes line-buffered output only");
  make_file("in", "0123456789", 10);
  in = fopen("in", "r");
  setvbuf(line, NULL, _IOLBF, 0);
  fputs("ab", full);
  /* Without a newline, "cd" stays in the buffer until _flushlbf. */
  fputs("cd", line);
  CHECK_INT('0', getc(in));
  _flushlbf();
  CHECK_INT(0, read_back("full", back, 8));
  CHECK_INT(2, read_back("line", back, 8));
  CHECK_MEM("cd", 2, back, 2);
  /* The first getc read the whole 10-byte file ahead, hence offset 10 with 9 bytes left in the
     buffer. */
  CHECK_INT(10, tell(fileno(in))); /* the reader is not touched */
  CHECK_INT(9, in->_cnt);
  fclose(full);
  fclose(line);
  fclose(in);
}

static void read_after_eof(void) {
  FILE *f;
  int fd;
  test_case("getc at end of file reads again");
  make_file("grow", "a", 1);
  f = fopen("grow", "r");
  CHECK_INT('a', getc(f));
  CHECK_INT(EOF, getc(f));
  CHECK(feof(f));
  fd = _open("grow", O_WRONLY | O_APPEND);
  _write(fd, "b", 1);
  _close(fd);
  /* The end-of-file flag does not stop getc, unlike getw in words, so the byte appended meanwhile
     is found. */
  CHECK_INT('b', getc(f));
  fclose(f);
}

int main(void) {
  char_forms();
  line_buffered_only();
  read_after_eof();
  state_queries();
  wrong_direction();
  update_switch();
  unget();
  words();
  closed_descriptor();
  both_modes();
  flush_all();
  return test_end();
}
