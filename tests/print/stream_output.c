// build-flags: -fno-builtin
/* fprintf, vfprintf, printf and vprintf on real streams: output that
   overflows a small buffer arrives complete and in order, streams that may
   not be written give EBADF, and an update stream switches to writing only
   when it is not reading short of end of file. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static char file_text[8192];

/* The whole content of a file, read with the host's calls. */
static int slurp(const char *path) {
  int fd = _open(path, O_RDONLY), n = 0, r;
  if (fd < 0) return -1;
  while ((r = _read(fd, file_text + n, sizeof file_text - 1 - n)) > 0) n += r;
  _close(fd);
  file_text[n] = 0;
  return n;
}

static int call_vfprintf(FILE *f, const char *format, ...) {
  va_list ap;
  int n;
  va_start(ap, format);
  n = vfprintf(f, format, ap);
  va_end(ap);
  return n;
}

static int call_vprintf(const char *format, ...) {
  va_list ap;
  int n;
  va_start(ap, format);
  n = vprintf(format, ap);
  va_end(ap);
  return n;
}

static void overflowing_buffer(void) {
  static char buf[24]; /* 16 usable bytes */
  static char big[3001];
  static char expected[8192];
  FILE *f;
  int n, i;
  test_case("output beyond a 16-byte buffer");
  memset(big, 'q', 3000);
  f = fopen("big", "w");
  CHECK(f != NULL);
  if (!f) return;
  CHECK_INT(0, setvbuf(f, buf, _IOFBF, sizeof buf));
  n = 0;
  for (i = 0; i < 3; i++) n += fprintf(f, "line %d: [%-30s] %05x\n", i, "text", i * 255);
  n += fprintf(f, "%s|%40d|%.3s\n", big, -7, "abcdef");
  n += call_vfprintf(f, "%2$s%1$c", '!', "end");
  CHECK_INT(0, fclose(f));
  strcpy(expected, "line 0: [text                          ] 00000\n"
                   "line 1: [text                          ] 000ff\n"
                   "line 2: [text                          ] 001fe\n");
  strcat(expected, big);
  strcat(expected, "|                                      -7|abc\nend!");
  CHECK_INT(strlen(expected), n);
  CHECK_INT(strlen(expected), slurp("big"));
  CHECK_STR(expected, file_text);
}

static void not_writable(void) {
  FILE *f;
  test_case("read-only stream");
  f = fopen("ro", "w");
  CHECK(f != NULL);
  if (!f) return;
  fputs("data", f);
  fclose(f);
  f = fopen("ro", "r");
  CHECK(f != NULL);
  if (!f) return;
  errno = 0;
  CHECK_INT(-1, fprintf(f, "x%d", 1));
  CHECK_INT(EBADF, errno);
  errno = 0;
  CHECK_INT(-1, call_vfprintf(f, "x%d", 1));
  CHECK_INT(EBADF, errno);
  CHECK_INT('d', getc(f));
  fclose(f);
  CHECK_INT(4, slurp("ro"));
  CHECK_STR("data", file_text);
}

/* The four entry points share one rule for an update stream. */
enum entry { use_fprintf, use_vfprintf, use_printf, use_vprintf };

static int print_with(enum entry e, FILE *f, int v) {
  switch (e) {
    case use_fprintf: return fprintf(f, "<%d>", v);
    case use_vfprintf: return call_vfprintf(f, "<%d>", v);
    case use_printf: return printf("<%d>", v);
    default: return call_vprintf("<%d>", v);
  }
}

static void update_stream(enum entry e, const char *name) {
  FILE *f;
  int c;
  test_case(name);
  f = e == use_printf || e == use_vprintf ? freopen("rw", "w+", stdout)
                                          : fopen("rw", "w+");
  CHECK(f != NULL);
  if (!f) return;
  CHECK_INT(6, fputs("hello\n", f) >= 0 ? 6 : -1);
  rewind(f);
  CHECK_INT('h', getc(f));
  /* Reading short of end of file: no switch, the read buffer is intact. */
  errno = 0;
  CHECK_INT(-1, print_with(e, f, 1));
  CHECK_INT(EBADF, errno);
  CHECK_INT('e', getc(f));
  CHECK_INT('l', getc(f));
  while ((c = getc(f)) != EOF && c != '\n') {}
  CHECK_INT(EOF, getc(f));
  /* At end of file the stream may switch to writing. */
  CHECK_INT(4, print_with(e, f, 42));
  CHECK_INT(0, fflush(f));
  CHECK_INT(10, slurp("rw"));
  CHECK_STR("hello\n<42>", file_text);
  /* After a flush the update stream is neither reading nor writing. */
  CHECK_INT(3, print_with(e, f, 7));
  CHECK_INT(0, fflush(f));
  CHECK_STR("hello\n<42><7>", (slurp("rw"), file_text));
  if (f != stdout) fclose(f);
}

int main(void) {
  overflowing_buffer();
  not_writable();
  update_stream(use_fprintf, "fprintf on an update stream");
  update_stream(use_vfprintf, "vfprintf on an update stream");
  update_stream(use_printf, "printf on an update stream");
  update_stream(use_vprintf, "vprintf on an update stream");
  return test_end();
}
