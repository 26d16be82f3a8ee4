// build-flags: -fno-builtin
/* fscanf and scanf on streams: characters read beyond a field come back in
   order across refills and direct reads of a pipe, the stream is left just
   after the last character consumed, and unreadable or writing streams are
   handled. */
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>

#include "harness.h"
#include "pipe_source.h"

/* Look-ahead that is given back: every padding moves the refill boundary
   across the field. */
struct ahead_case {
  const char *text;
  const char *format; /* an int, then two strings */
  int result;
  int value;
  const char *first, *second, *rest;
};

static const struct ahead_case ahead_cases[] = {
  {"0xg tail\n", "%x%s%s", 3, 0, "xg", "tail", "\n"},
  {"0x", "%x%s%s", 2, 0, "x", "", ""},
  {"0x1fz w", "%x%s%s", 3, 31, "z", "w", ""},
  {"0x1fz w", "%i%s%s", 3, 31, "z", "w", ""},
  {"017x y", "%i%s%s", 3, 15, "x", "y", ""},
  {"-12ab cd ef", "%d%s%s", 3, -12, "ab", "cd", " ef"},
  {"123 4567", "%2d%s%3s", 3, 12, "3", "456", "7"},
  {"7 [a]b", "%d %[^]]%s", 3, 7, "[a", "]b", ""},
};

static void look_ahead(void) {
  unsigned i, pad;
  int mode;
  for (i = 0; i < sizeof ahead_cases / sizeof ahead_cases[0]; i++) {
    const struct ahead_case *c = &ahead_cases[i];
    for (mode = 0; mode < buffer_modes; mode++) {
      for (pad = 0; pad < 8; pad++) {
        char text[64], first[32] = "", second[32] = "", rest[32];
        int value = -7777, r;
        FILE *f;
        memset(text, ' ', pad);
        strcpy(text + pad, c->text);
        f = pipe_source(text, mode);
        test_case(c->text);
        if (!CHECK(f != 0)) continue;
        r = fscanf(f, c->format, &value, first, second);
        CHECK_INT(c->result, r);
        CHECK_INT(c->value, value);
        CHECK_STR(c->first, first);
        CHECK_STR(c->second, second);
        rest_of(f, rest, sizeof rest);
        CHECK_STR(c->rest, rest);
        if (test_failures) {
          test_out(mode_names[mode]);
          test_out("\n");
          return;
        }
        fclose(f);
      }
    }
  }
  test_case(0);
}

/* %n counts across refills; the stream continues after the last
   character consumed, also after characters pushed back by the caller. */
static void counts_and_positions(void) {
  int mode;
  for (mode = 0; mode < buffer_modes; mode++) {
    FILE *f = pipe_source("  123   456789 abc", mode);
    int a = 0, b = 0, n1 = 0, n2 = 0;
    char s[8] = "", rest[16];
    test_case(mode_names[mode]);
    CHECK_INT(2, fscanf(f, "%d%n %3d%n", &a, &n1, &b, &n2));
    CHECK_INT(123, a);
    CHECK_INT(5, n1);
    CHECK_INT(456, b);
    CHECK_INT(11, n2);
    CHECK_INT('7', getc(f));
    CHECK_INT('9', ungetc('9', f));
    CHECK_INT('1', ungetc('1', f));
    CHECK_INT(2, fscanf(f, "%d%s", &a, s));
    CHECK_INT(1989, a);
    CHECK_STR("abc", s);
    CHECK_INT(EOF, fscanf(f, "%d", &a));
    CHECK(feof(f));
    rest_of(f, rest, sizeof rest);
    CHECK_STR("", rest);
    fclose(f);
  }
  test_case(0);
}

/* Written without a stream, so that no freed stream buffer holds the
   text for a faulty read to find. */
static void write_file(const char *path, const char *text) {
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  CHECK_INT((int)strlen(text), write(fd, text, strlen(text)));
  close(fd);
}

static void files(void) {
  FILE *f;
  int a = 0, b = 0, c = 0;
  char word[16] = "", rest[32];

  /* Records over several lines; the stream stops after the field. */
  write_file("records", "1 2 3\n 40 50\nsixty 70abc");
  f = fopen("records", "r");
  CHECK_INT(3, fscanf(f, "%d %d %d", &a, &b, &c));
  CHECK_INT(1, a);
  CHECK_INT(3, c);
  CHECK_INT(2, fscanf(f, "%d %d", &a, &b));
  CHECK_INT(50, b);
  CHECK_INT(2, fscanf(f, "%s %d", word, &c));
  CHECK_STR("sixty", word);
  CHECK_INT(70, c);
  CHECK_INT(21, ftell(f));
  rest_of(f, rest, sizeof rest);
  CHECK_STR("abc", rest);
  fclose(f);

  /* A stream that cannot read: EBADF, -1, nothing stored. */
  f = fopen("records", "a");
  errno = 0;
  a = -7777;
  CHECK_INT(EOF, fscanf(f, "%d", &a));
  CHECK_INT(EBADF, errno);
  CHECK_INT(-7777, a);
  fclose(f);

  /* An update stream that is writing: its output reaches the file first,
     then reading goes on from the position after it. */
  write_file("update", "xxxx 55 66\n");
  f = fopen("update", "r+");
  CHECK(fputs("1234", f) >= 0);
  a = b = -7777;
  CHECK_INT(2, fscanf(f, "%d %d", &a, &b));
  CHECK_INT(55, a);
  CHECK_INT(66, b);
  fclose(f);
  f = fopen("update", "r");
  rest_of(f, rest, sizeof rest);
  CHECK_STR("1234 55 66\n", rest);
  fclose(f);

  /* An update stream that read, then wrote, then reads on. */
  write_file("update", "11 22 33 44");
  f = fopen("update", "r+");
  CHECK_INT(1, fscanf(f, "%d", &a));
  CHECK_INT(11, a);
  fseek(f, 0, SEEK_CUR);
  CHECK(fputs(" 99", f) >= 0);
  CHECK_INT(2, fscanf(f, "%d%d", &a, &b));
  CHECK_INT(33, a);
  CHECK_INT(44, b);
  fclose(f);
  f = fopen("update", "r");
  rest_of(f, rest, sizeof rest);
  CHECK_STR("11 99 33 44", rest);
  fclose(f);

  /* An update stream reading straight after writing carries both the
     reading and the writing bit: it is still read as a file. */
  write_file("update", "a 123 456");
  f = fopen("update", "r+");
  setvbuf(f, 0, _IONBF, 0);
  CHECK_INT('b', putc('b', f));
  CHECK_INT(' ', getc(f));
  CHECK((f->_flag & (_IOREAD | _IOWRT)) == (_IOREAD | _IOWRT));
  a = b = -7777;
  CHECK_INT(2, fscanf(f, "%d%d", &a, &b));
  CHECK_INT(123, a);
  CHECK_INT(456, b);
  fclose(f);
}

/* scanf reads the standard input. */
static void standard_input(void) {
  int fds[2], a = 0, b = 0;
  char rest[16];
  CHECK_INT(0, pipe(fds));
  CHECK_INT(9, write(fds[1], " 7\n8\nnine", 9));
  close(fds[1]);
  dup2(fds[0], 0);
  close(fds[0]);
  CHECK_INT(2, scanf("%d%d", &a, &b));
  CHECK_INT(7, a);
  CHECK_INT(8, b);
  rest_of(stdin, rest, sizeof rest);
  CHECK_STR("\nnine", rest);
}

int main(void) {
  look_ahead();
  counts_and_positions();
  files();
  standard_input();
  return test_end();
}
