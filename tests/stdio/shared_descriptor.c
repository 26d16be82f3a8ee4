/* Two streams on one descriptor, as a program makes them for the two
   directions of a socket: each keeps the bounds of its own buffer, whichever
   got its buffer last, so neither reads nor writes past it, and the bytes of
   each come out right. A second stream on descriptor 0 or 1 does not share
   the static buffer of stdin or stdout. */
#include "harness.h"
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

int _fxstat(int, int, struct stat *);

enum { file_size = 20000 };

static int make_file(void) {
  static char text[file_size];
  int fd = _open("shared", O_RDWR | O_CREAT | O_TRUNC, 0644);
  int i;
  for (i = 0; i < file_size; i++) text[i] = (char)('a' + i % 26);
  _write(fd, text, file_size);
  _lseek(fd, 0, SEEK_SET);
  return fd;
}

/* The stream's counters stay inside the buffer of `size` bytes it got. */
static int inside(const FILE *f, long size) {
  return f->_ptr >= f->_base && f->_ptr <= f->_base + size &&
         f->_cnt <= size - (f->_ptr - f->_base);
}

/* stdin and a second reader on descriptor 0 each keep their own bytes;
   stdout and a second writer on descriptor 1 each write out their own. */
static void static_buffers(void) {
  FILE *in2, *out2;
  char back[32] = {0};
  int fd, i, ok = 1;
  test_case("two readers on descriptor 0");
  _close(make_file());
  _close(0);
  CHECK_INT(0, _open("shared", O_RDONLY));
  CHECK_INT('a', getc(stdin));
  in2 = fdopen(0, "r");
  CHECK(in2 != NULL);
  if (!in2) return;
  CHECK('a' + 1024 % 26 == getc(in2));
  for (i = 1; i < 1024 && ok; i++) ok = getc(stdin) == 'a' + i % 26;
  CHECK(ok);
  CHECK(in2->_base != stdin->_base);
  in2->_flag = 0;

  test_case("two writers on descriptor 1, one of them unbuffered");
  fd = _open("out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  CHECK_INT(1, _dup2(fd, 1));
  _close(fd);
  CHECK_INT(6, fputs("hello\n", stdout));
  out2 = fdopen(1, "w");
  CHECK(out2 != NULL);
  if (!out2) return;
  CHECK_INT(6, fputs("world\n", out2));
  CHECK_INT(0, fflush(out2));
  setbuf(out2, NULL);
  CHECK_INT(4, fprintf(out2, "now\n"));
  CHECK_INT(0, fflush(stdout));
  fd = _open("out", O_RDONLY);
  CHECK_INT(16, _read(fd, back, sizeof back));
  _close(fd);
  CHECK_STR("world\nnow\nhello\n", back);
  out2->_flag = 0;
}

int main(void) {
  static const char *const orders[] = {"reader buffered first", "writer buffered first"};
  int order;
  for (order = 0; order < 2; order++) {
    int fd = make_file(), i, ok = 1, bounded = 1;
    struct stat st;
    long size;
    FILE *in = fdopen(fd, "r"), *out = fdopen(fd, "w");
    test_case(orders[order]);
    CHECK(in != NULL && out != NULL);
    if (!in || !out) return test_end();
    CHECK_INT(0, _fxstat(2, fd, &st));
    size = st.st_blksize;
    if (order == 0) {
      CHECK_INT('a', getc(in));
      CHECK_INT('x', putc('x', out));
    } else {
      CHECK_INT('x', putc('x', out));
      CHECK_INT('a', getc(in));
    }
    /* Read on through several refills of the reader's buffer. */
    for (i = 1; i < 3 * size && ok; i++) {
      int c = getc(in);
      ok = c == 'a' + i % 26;
      if (!ok) CHECK_INT('a' + i % 26, c);
      bounded &= inside(in, size);
    }
    CHECK(bounded);
    /* Write on through several write-outs of the writer's buffer. */
    for (i = 1; i < 3 * size + 5 && ok; i++) {
      ok = putc('y', out) == 'y';
      bounded &= inside(out, size);
    }
    CHECK(ok);
    CHECK(bounded);
    CHECK_INT((3 * size + 5) % size, out->_ptr - out->_base);
    CHECK_INT(0, fflush(out));
    /* The writer gives its buffer back and its record up; the reader closes
       the shared descriptor. */
    CHECK_INT(0, setvbuf(out, NULL, _IONBF, 0));
    out->_flag = 0;
    CHECK_INT(0, fclose(in));
  }
  static_buffers();
  return test_end();
}
