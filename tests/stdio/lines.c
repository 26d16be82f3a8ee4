/* Line transfer: fgets, gets, fputs and puts, across buffer refills. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

/* Writes small files with plain descriptor calls, moves lines through stdio, and compares both the
   returned values and the bytes left behind. Input cases go through reader, which can shrink the
   buffer so that one line needs several refills; output cases are read back with slurp, which
   bypasses the stream under test. The standard streams are reopened on files along the way, and
   put_cases leaves stdout open for reading, so later cases could not print through it. */
static void make_file(const char *path, const char *text, unsigned n) {
  int fd = _open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  _write(fd, text, n);
  _close(fd);
}

/* A stream on `text` whose buffer holds only `usable` bytes, so that runs
   cross refills. */
static FILE *reader(const char *text, int usable) {
  /* Static because the stream goes on using it after reader returns. It is shared, so a stream
     with a small buffer must be closed before the next one is made. */
  static char area[64];
  FILE *f;
  make_file("lines", text, strlen(text));
  f = fopen("lines", "r");
  /* setvbuf keeps 8 bytes of a caller's buffer for itself: usable 4 passes a size of 12 and leaves
     4 for data. With usable 0 the stream keeps its default buffering. */
  if (f && usable) setvbuf(f, area, _IOFBF, usable + 8);
  return f;
}

static void fgets_cases(void) {
  static const struct {
    const char *name, *text;
    /* n counts the closing null, so n of 7 stores six characters. With usable 4 the buffer holds
       "0123" and then "4567"; fgets stops after '5', and getc has to go on from '6'. */
    int usable, n;
    const char *want; /* NULL: fgets gives null */
    const char *rest; /* what getc reads next, up to end of file */
  } cases[] = {
      {"n of 5 on eight letters", "abcdefgh\n", 0, 5, "abcd", "efgh\n"},
      {"n of 1 reads nothing", "abc\n", 0, 1, "", "abc\n"},
      {"stops after the newline", "ab\ncd\n", 0, 16, "ab\n", "cd\n"},
      {"no newline before end of file", "ab", 0, 16, "ab", ""},
      {"end of file with nothing read", "", 0, 16, NULL, ""},
      {"line across refills", "0123456789abc\nz", 4, 32, "0123456789abc\n", "z"},
      {"count across refills", "0123456789abc\n", 4, 7, "012345", "6789abc\n"},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char buf[32], rest[32];
    int c, k = 0;
    FILE *f;
    test_case(cases[i].name);
    f = reader(cases[i].text, cases[i].usable);
    CHECK(f != NULL);
    if (!f) continue;
    /* The filler shows whether fgets wrote anything: at end of file with nothing read, buf[0] must
       still be '#'. */
    memset(buf, '#', sizeof buf);
    if (cases[i].want) {
      CHECK(fgets(buf, cases[i].n, f) == buf);
      CHECK_STR(cases[i].want, buf);
    } else {
      CHECK(fgets(buf, cases[i].n, f) == NULL);
      CHECK_INT('#', buf[0]);
      CHECK(feof(f));
    }
    while ((c = getc(f)) != EOF && k < 31) rest[k++] = (char)c;
    rest[k] = 0;
    CHECK_STR(cases[i].rest, rest);
    fclose(f);
  }
}

static void fgets_bad(void) {
  char buf[4] = "xyz";
  FILE *f = reader("data\n", 0);
  static const int counts[] = {0, -1};
  unsigned i;
  for (i = 0; i < 2; i++) {
    test_case(counts[i] ? "fgets count -1" : "fgets count 0");
    errno = 0;
    CHECK(fgets(buf, counts[i], f) == NULL);
    CHECK_INT(EINVAL, errno);
    CHECK_STR("xyz", buf);
  }
  fclose(f);
  test_case("fgets on a write-only stream");
  f = fopen("out", "w");
  errno = 0;
  CHECK(fgets(buf, 4, f) == NULL);
  CHECK_INT(EBADF, errno);
  /* A read refused for the stream's direction sets errno but not the error flag; a refused fputs,
     checked in put_cases, sets both. */
  CHECK_INT(0, ferror(f));
  fclose(f);
}

static void gets_cases(void) {
  char buf[32];
  test_case("gets drops the newline");
  /* The text ends without a newline, so the second gets is ended by end of file yet still returns
     "cd"; only the third, with nothing to read, gives null. */
  make_file("g", "ab\ncd", 5);
  CHECK(freopen("g", "r", stdin) == stdin);
  CHECK(gets(buf) == buf);
  CHECK_STR("ab", buf);
  CHECK(gets(buf) == buf);
  CHECK_STR("cd", buf);
  CHECK(gets(buf) == NULL);
  CHECK(feof(stdin));
  test_case("gets on a write-only stdin");
  CHECK(freopen("g", "w", stdin) == stdin);
  errno = 0;
  CHECK(gets(buf) == NULL);
  CHECK_INT(EBADF, errno);
}

/* Reads until end of file or a full buffer, since one read may return less than was asked. One
   byte is held back for the closing null. */
static void slurp(const char *path, char *buf, int size) {
  int fd = _open(path, O_RDONLY), n = 0, r;
  while (n < size - 1 && (r = _read(fd, buf + n, size - 1 - n)) > 0) n += r;
  buf[n] = 0;
  _close(fd);
}

static void put_cases(void) {
  static char big[3000];
  char back[3100];
  FILE *f;
  test_case("fputs and puts");
  CHECK(freopen("p", "w", stdout) == stdout);
  CHECK_INT(5, fputs("hello", stdout));
  /* The count includes the newline that puts adds: six characters and one make 7, and an empty
     string gives 1. */
  CHECK_INT(7, puts(" world"));
  CHECK_INT(1, puts(""));
  CHECK_INT(0, fputs("", stdout));
  /* slurp opens the file separately and would miss bytes still waiting in the stream's buffer. */
  fflush(stdout);
  slurp("p", back, sizeof back);
  CHECK_STR("hello world\n\n", back);

  test_case("fputs longer than the buffer");
  /* The last byte stays zero from static storage and ends the string at 2999 characters, more than
     the 1024 a default buffer takes, so fputs has to write out part way. */
  memset(big, 'k', sizeof big - 1);
  f = fopen("big", "w");
  CHECK_INT(2999, fputs(big, f));
  CHECK_INT(0, fclose(f));
  slurp("big", back, sizeof back);
  CHECK_INT(2999, strlen(back));
  CHECK(memcmp(back, big, 2999) == 0);

  test_case("fputs on an unbuffered stream");
  f = fopen("unb", "w");
  setvbuf(f, NULL, _IONBF, 0);
  CHECK_INT(5, fputs("a\nbcd", f));
  /* There is no fflush before this, so the bytes must have reached the file by the time fputs
     returned. */
  slurp("unb", back, sizeof back);
  CHECK_STR("a\nbcd", back);
  CHECK_INT(0, fputs("", f)); /* nothing to write is no failure */
  CHECK(!ferror(f));
  fclose(f);

  test_case("fputs and puts on a read-only stream");
  f = fopen("unb", "r");
  errno = 0;
  CHECK_INT(EOF, fputs("x", f));
  CHECK_INT(EBADF, errno);
  CHECK(ferror(f));
  fclose(f);
  CHECK(freopen("unb", "r", stdout) == stdout);
  CHECK_INT(EOF, puts("x"));
}

int main(void) {
  fgets_cases();
  fgets_bad();
  gets_cases();
  put_cases();
  return test_end();
}
