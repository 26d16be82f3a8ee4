/* Positioning: fseek, ftell, rewind, fgetpos, fsetpos, tell, and fflush
   giving back unread input. */
#include "harness.h"
#include "stdio/syslog.h"
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

/* Sets the stream's logical position against the descriptor's real one, which runs ahead while
   input is buffered and lags while output is pending. The test file has 20 different characters,
   '0' to '9' at offsets 0 to 9 and 'a' to 'j' at 10 to 19, so the character read next tells where
   the stream stands. The cases move, push back or refuse to move, then check ftell, tell and the
   next character together. Each call truncates and rewrites the file, so changes made by one case
   do not reach the next. */
static FILE *with_text(const char *mode) {
  int fd = _open("pos", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  _write(fd, "0123456789abcdefghij", 20);
  _close(fd);
  return fopen("pos", mode);
}

static void give_back(void) {
  static const struct {
    const char *name;
    int how; /* 0: fflush, 1: fseek(0, SEEK_CUR) */
  } cases[] = {{"fflush on a read stream", 0}, {"fseek 0 from SEEK_CUR", 1}};
  unsigned i;
  for (i = 0; i < 2; i++) {
    FILE *f = with_text("r");
    test_case(cases[i].name);
    CHECK_INT('0', getc(f));
    /* The first getc reads the whole file into the buffer: 20 bytes less the one returned leaves
       19. */
    CHECK_INT(19, f->_cnt);
    /* ten more read, ten left unread in the buffer */
    while (f->_cnt > 10) getc(f);
    /* The descriptor is already at 20 although the caller has taken 10. Giving back the 10 unread
       bytes moves it to 20 - 10 = 10, where 'a' is. */
    CHECK_INT(20, tell(fileno(f)));
    CHECK_INT(0, cases[i].how ? fseek(f, 0, SEEK_CUR) : fflush(f));
    CHECK_INT(10, tell(fileno(f)));
    CHECK_INT(0, f->_cnt);
    CHECK(f->_ptr == f->_base);
    CHECK_INT('a', getc(f));
    fclose(f);
  }
}

/* A byte pushed back counts in the position of buffered and unbuffered
   streams alike: fseek from SEEK_CUR after ungetc keeps the position that
   ftell gives, and the next write lands there. */
static void pushed_back_position(void) {
  static const struct {
    const char *name;
    int unbuffered;
  } cases[] = {{"ungetc then fseek, buffered", 0}, {"ungetc then fseek, unbuffered", 1}};
  unsigned i;
  for (i = 0; i < 2; i++) {
    char back[21] = {0};
    FILE *f = with_text("r+");
    int fd;
    test_case(cases[i].name);
    /* The buffer is chosen before the first read, while there is no input to lose. */
    if (cases[i].unbuffered) setbuf(f, 0);
    CHECK_INT('0', getc(f));
    CHECK_INT('1', getc(f));
    CHECK_INT('1', ungetc('1', f));
    CHECK_INT(1, ftell(f));
    /* Besides keeping the position, this seek is what allows an r+ stream to turn from reading to
       writing. */
    CHECK_INT(0, fseek(f, 0, SEEK_CUR));
    CHECK_INT(1, ftell(f));
    /* The position is 1, so 'X' replaces the '1' and leaves the '0' before it alone. */
    CHECK_INT('X', putc('X', f));
    CHECK_INT(0, fclose(f));
    fd = _open("pos", O_RDONLY);
    /* Reading 20 bytes into 21 leaves the last zero in place to end the string. */
    CHECK_INT(20, _read(fd, back, 20));
    _close(fd);
    CHECK_STR("0X23456789abcdefghij", back);
  }
}

static void seek_and_tell(void) {
  FILE *f = with_text("r+");
  fpos_t pos;
  test_case("ftell while reading");
  CHECK_INT(0, ftell(f));
  CHECK_INT('0', getc(f));
  CHECK_INT('1', getc(f));
  CHECK_INT(2, ftell(f));
  test_case("fseek origins");
  CHECK_INT(0, fseek(f, 5, SEEK_SET));
  CHECK_INT('5', getc(f));
  /* Counted from the caller's position, not the descriptor's: after '5' that is 6, and 6 + 2 = 8
     holds '8'. */
  CHECK_INT(0, fseek(f, 2, SEEK_CUR));
  CHECK_INT('8', getc(f));
  /* 20 - 3 = 17, where 'h' is; reading it makes the position 18. */
  CHECK_INT(0, fseek(f, -3, SEEK_END));
  CHECK_INT('h', getc(f));
  CHECK_INT(18, ftell(f));
  test_case("fgetpos and fsetpos");
  CHECK_INT(0, fgetpos(f, &pos));
  CHECK_INT(18, pos);
  CHECK_INT('i', getc(f));
  CHECK_INT(0, fsetpos(f, &pos));
  CHECK_INT('i', getc(f));
  test_case("fseek clears end of file");
  CHECK_INT('j', getc(f));
  CHECK_INT(EOF, getc(f));
  CHECK(feof(f));
  CHECK_INT(0, fseek(f, 0, SEEK_SET));
  CHECK(!feof(f));
  /* With both direction bits clear, the r+ stream may read or write next; the fputs below depends
     on it. */
  CHECK_INT(0, f->_flag & (_IOREAD | _IOWRT));
  test_case("ftell while writing, before any flush");
  fputs("ABCDE", f);
  /* The five bytes are only in the buffer, so ftell must add them to the descriptor's position,
     which is still 0. */
  CHECK_INT(5, ftell(f));
  CHECK_INT(0, tell(fileno(f)));
  test_case("fseek writes pending output first");
  /* The pending "ABCDE" has to be written at offset 0 before the descriptor moves; written
     afterwards, it would land at the end of the file. */
  CHECK_INT(0, fseek(f, 0, SEEK_END));
  CHECK_INT(20, ftell(f));
  rewind(f);
  {
    char line[32];
    CHECK(fgets(line, sizeof line, f) == line);
    CHECK_STR("ABCDE56789abcdefghij", line);
  }
  test_case("a failing seek");
  CHECK_INT(-1, fseek(f, -100, SEEK_SET));
  CHECK(f->_ptr == f->_base && f->_cnt == 0);
  CHECK_INT(-1, fseek(f, 0, 7));
  fclose(f);
}

/* A seek the descriptor refuses leaves the stream where it was: the unread
   input, bytes pushed back included, is still read next, and the position
   has not moved. */
static void refused_seek(void) {
  /* Two reads and one ungetc put each stream at 1 before the seek, so -50 from SEEK_CUR would mean
     -49 and is refused. '1' and then '2' must still follow, which fails if the buffer is dropped
     before the seek is known to work. */
  static const struct {
    const char *name;
    int unbuffered;
    long offset;
    int origin;
  } cases[] = {
      {"a negative offset, buffered", 0, -100, SEEK_SET},
      {"a negative offset, unbuffered", 1, -100, SEEK_SET},
      {"back before the start from SEEK_CUR", 0, -50, SEEK_CUR},
      {"an unknown origin", 0, 0, 7},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    FILE *f = with_text("r");
    test_case(cases[i].name);
    if (cases[i].unbuffered) setbuf(f, 0);
    CHECK_INT('0', getc(f));
    CHECK_INT('1', getc(f));
    CHECK_INT('1', ungetc('1', f));
    CHECK_INT(-1, fseek(f, cases[i].offset, cases[i].origin));
    CHECK_INT(1, ftell(f));
    CHECK_INT('1', getc(f));
    CHECK_INT('2', getc(f));
    fclose(f);
  }
  test_case("fseek on a pipe");
  {
    int fds[2];
    FILE *f;
    CHECK_INT(0, _pipe(fds));
    CHECK_INT(5, _write(fds[1], "hello", 5));
    f = fdopen(fds[0], "r");
    CHECK_INT('h', getc(f));
    /* A pipe cannot seek, and "ello" has already been taken out of it into the buffer; discarding
       that input here would lose it for good. */
    CHECK_INT(-1, fseek(f, 0, SEEK_CUR));
    CHECK_INT('e', getc(f));
    CHECK_INT('l', getc(f));
    fclose(f);
    _close(fds[1]);
  }
}

static void rewinding(void) {
  FILE *f = with_text("r");
  test_case("rewind clears error and end of file");
  while (getc(f) != EOF) {
  }
  /* The loop has set end of file; the error flag is added by hand so that rewind has both to
     clear. */
  f->_flag |= _IOERR;
  rewind(f);
  CHECK_INT(0, f->_flag & (_IOERR | _IOEOF));
  CHECK_INT('0', getc(f));
  fclose(f);
}

static void failures(void) {
  FILE *f;
  fpos_t pos;
  test_case("fseek whose flush fails");
  f = fopen("flushfail", "w");
  fputs("xyz", f);
  log_reset(&wlog);
  /* fputs has left three bytes in the buffer, so the write that fails is the one fseek makes to
     flush them. With nothing pending there would be no write to fail. */
  wlog.fail_fd = fileno(f);
  CHECK_INT(-1, fseek(f, 10, SEEK_SET));
  log_reset(&wlog);
  CHECK(ferror(f));
  CHECK_INT(0, tell(fileno(f))); /* not moved */
  /* After the failed flush the stream is still in its writing state, and the seek has not been
     made. */
  CHECK_INT(_IOWRT, f->_flag & (_IOWRT | _IOREAD));
  fclose(f);
  test_case("ftell on a free record");
  errno = 0;
  CHECK_INT(-1, ftell(&__iob[50]));
  CHECK_INT(EBADF, errno);
  CHECK_INT(-1, fgetpos(&__iob[50], &pos));
  test_case("ftell on a pipe");
  {
    int fds[2];
    CHECK_INT(0, _pipe(fds));
    f = fdopen(fds[0], "r");
    /* The stream itself opens normally; it is the descriptor that has no position to report. */
    CHECK_INT(-1, ftell(f));
    CHECK_INT(-1, fseek(f, 0, SEEK_SET));
    fclose(f);
    _close(fds[1]);
  }
  test_case("tell");
  CHECK_INT(-1, tell(-1));
  CHECK_INT(EBADF, errno);
}

int main(void) {
  pushed_back_position();
  give_back();
  seek_and_tell();
  refused_seek();
  rewinding();
  failures();
  return test_end();
}
