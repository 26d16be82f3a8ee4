/* An update stream that has read to end of file may write without
   positioning: what it writes lands at the end, and the bytes it read are
   not written a second time, whichever read reached end of file. */
#include "harness.h"
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static const char content[] = "0123456789abcdefghijklmnopqrstuvwxyz";

/* Reads to end of file in different ways; returns the bytes read. */
static int by_getc(FILE *f) {
  int n = 0;
  while (getc(f) != EOF) n++;
  return n;
}
static int by_fgets(FILE *f) {
  char line[100];
  int n = 0;
  while (fgets(line, sizeof line, f)) n += (int)strlen(line);
  return n;
}
static int by_small_fread(FILE *f) {
  char buf[10];
  int n = 0, k;
  while ((k = (int)fread(buf, 1, sizeof buf, f)) > 0) n += k;
  return n;
}
/* A few bytes through the buffer, then a request large enough to be read
   straight into the caller's memory, which meets end of file. */
static int by_large_fread(FILE *f) {
  static char buf[4000];
  int n = (int)fread(buf, 1, 5, f);
  return n + (int)fread(buf, 1, sizeof buf, f);
}

static void write_after_end(void) {
  static const struct {
    const char *name;
    int (*read)(FILE *);
  } cases[] = {
      {"getc", by_getc},
      {"fgets", by_fgets},
      {"small fread", by_small_fread},
      {"large fread", by_large_fread},
  };
  unsigned i;
  int len = (int)strlen(content);
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char back[200];
    int fd, n;
    FILE *f = fopen("u", "w");
    test_case(cases[i].name);
    fputs(content, f);
    fclose(f);
    f = fopen("u", "r+");
    CHECK(f != NULL);
    if (!f) continue;
    CHECK_INT(len, cases[i].read(f));
    CHECK(feof(f));
    CHECK_INT(1, fwrite("!", 1, 1, f));
    CHECK_INT(0, fclose(f));
    fd = _open("u", O_RDONLY);
    n = (int)_read(fd, back, sizeof back);
    _close(fd);
    CHECK_INT(len + 1, n);
    if (n == len + 1) {
      CHECK_MEM(content, len, back, len);
      CHECK_INT('!', back[len]);
    }
  }
}

/* The same through the formatted-output entry and putc. */
static void print_after_end(void) {
  char buf[4000], back[200];
  int fd, n, len = (int)strlen(content);
  FILE *f = fopen("p", "w");
  fputs(content, f);
  fclose(f);
  f = fopen("p", "r+");
  CHECK_INT(5, fread(buf, 1, 5, f));
  CHECK_INT(len - 5, fread(buf, 1, sizeof buf, f));
  CHECK_INT(2, fprintf(f, "%d", 42));
  CHECK_INT('.', putc('.', f));
  CHECK_INT(0, fclose(f));
  fd = _open("p", O_RDONLY);
  n = (int)_read(fd, back, sizeof back);
  _close(fd);
  CHECK_INT(len + 3, n);
  if (n == len + 3) CHECK_MEM("42.", 3, back + len, 3);
}

int main(void) {
  write_after_end();
  print_after_end();
  return test_end();
}
