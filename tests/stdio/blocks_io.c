/* Block transfer: fwrite and fread, their direct transfers of multiples of
   1024 bytes, object counting, and failures part way. */
#include "harness.h"
#include "stdio/syslog.h"
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

/* Writes and reads files through streams while wlog and rlog record the length of each system
   call, so that the checks can tell direct transfers from buffered ones. The logs can also make
   calls fail or cut writes short, and resetting them ends that. fwrite_contents fills src, which
   the later tests write out and compare with, so it runs first. */
static unsigned char src[70000];

/* Streams with a usable size share the one static area, so only one of them may be open at a time.
   The stream does not fill the 8 extra bytes: passing 1032 gives a buffer of 1024. With usable 0
   the library supplies the buffer. */
static FILE *writer(const char *path, int usable) {
  FILE *f = fopen(path, "w");
  static char area[2048];
  if (f) setvbuf(f, usable ? area : NULL, _IOFBF, usable ? usable + 8 : 0);
  return f;
}

static int file_size(const char *path) {
  int fd = _open(path, O_RDONLY);
  int n = (int)_lseek(fd, 0, SEEK_END);
  _close(fd);
  return n;
}

static void fwrite_direct(void) {
  static const struct {
    const char *name;
    /* pending bytes are written before the log is reset, so they are not counted as calls. With
       100 pending, 924 bytes fill the buffer for a write of 1024; of the 2076 left, 2048 go out
       directly and 28 stay. */
    unsigned pending, size, count;
    unsigned writes;       /* write calls during the fwrite */
    unsigned first, second; /* their lengths */
    int left;              /* bytes left in the buffer */
  } cases[] = {
      {"3000 bytes to a fresh stream", 0, 1, 3000, 1, 2048, 0, 952},
      {"3000 bytes after 100 pending", 100, 1, 3000, 2, 1024, 2048, 28},
      {"1000 bytes stay buffered", 0, 1000, 1, 0, 0, 0, 1000},
      {"exactly the buffer", 0, 4, 256, 1, 1024, 0, 0},
      {"objects of 37 bytes", 0, 37, 100, 1, 3072, 0, 628},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    FILE *f = writer("w", 1024);
    test_case(cases[i].name);
    if (cases[i].pending) fwrite(src, 1, cases[i].pending, f);
    log_reset(&wlog);
    CHECK_INT(cases[i].count, fwrite(src, cases[i].size, cases[i].count, f));
    CHECK_INT(cases[i].writes, wlog.calls);
    if (cases[i].writes > 0) CHECK_INT(cases[i].first, wlog.len[0]);
    if (cases[i].writes > 1) CHECK_INT(cases[i].second, wlog.len[1]);
    CHECK_INT(cases[i].left, f->_ptr - f->_base);
    CHECK_INT(1024 - cases[i].left, f->_cnt);
    CHECK_INT(0, fclose(f));
    CHECK_INT(cases[i].pending + cases[i].size * cases[i].count, file_size("w"));
  }
}

static void fwrite_contents(void) {
  unsigned char back[5000];
  FILE *f;
  int fd, n = 0, r;
  unsigned i;
  test_case("bytes arrive in order");
  /* i / 251 keeps the pattern from repeating every 256 bytes: src[0] is 0 but src[1024] is 4, so a
     misplaced block shows up. */
  for (i = 0; i < sizeof src; i++) src[i] = (unsigned char)(i * 7 + i / 251);
  f = writer("order", 1024);
  fwrite(src, 1, 10, f);
  fwrite(src + 10, 1, 2990, f);
  fwrite(src + 3000, 7, 100, f);
  fwrite(src + 3700, 1, 1300, f);
  CHECK_INT(0, fclose(f));
  fd = _open("order", O_RDONLY);
  while (n < 5000 && (r = _read(fd, back + n, 5000 - n)) > 0) n += r;
  _close(fd);
  CHECK_INT(5000, n);
  CHECK(memcmp(back, src, 5000) == 0);
}

static void fwrite_failures(void) {
  /* fail_after is the number of writes that succeed before one fails, and first is the length of
     the first write tried, even if it fails. An object of 65537 bytes goes out as 65536 directly
     and 1 buffered, and counts as one. */
  static const struct {
    const char *name;
    unsigned size, count;
    int fail_after;
    unsigned want, first;
  } cases[] = {
      /* Products that overflow 32 bits go object by object. */
      {"65536 by 65536", 65536, 65536, 1, 1, 65536},
      {"65537 by 65537", 65537, 65537, 1, 1, 65536},
      /* A short direct write counts the objects that went out. */
      {"10 objects of 300, direct write fails", 300, 10, 0, 0, 3000 & ~1023u},
  };
  unsigned i;
  FILE *f;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].name);
    f = writer("fail", 0);
    /* One flushed byte gets the stream writing with an empty buffer, so the first logged write
       belongs to the fwrite under test. */
    fwrite(src, 1, 1, f);
    fflush(f);
    log_reset(&wlog);
    wlog.fail_fd = fileno(f);
    wlog.fail_after = cases[i].fail_after;
    CHECK_INT(cases[i].want, fwrite(src, cases[i].size, cases[i].count, f));
    CHECK_INT(cases[i].first, wlog.len[0]);
    CHECK(ferror(f));
    log_reset(&wlog);
    fclose(f);
  }
  test_case("short writes are continued");
  f = writer("short", 1024);
  log_reset(&wlog);
  wlog.short_max = 100;
  CHECK_INT(3000, fwrite(src, 1, 3000, f));
  CHECK_INT(0, fclose(f));
  log_reset(&wlog);
  CHECK_INT(3000, file_size("short"));
  test_case("a partial write counts whole objects");
  f = writer("part", 1024);
  log_reset(&wlog);
  /* 2000 bytes get out, which is 6 objects of 300; the 200 bytes of the seventh do not count. */
  wlog.short_max = 1000;
  wlog.fail_fd = fileno(f);
  wlog.fail_after = 2;
  /* 3 writes of 1000 would be needed for the 2048 direct bytes: 2 succeed */
  CHECK_INT(2000 / 300, fwrite(src, 300, 10, f));
  log_reset(&wlog);
  fclose(f);
  test_case("putw stops at the first failing byte");
  f = writer("putw", 0);
  setvbuf(f, NULL, _IONBF, 0);
  log_reset(&wlog);
  wlog.fail_fd = fileno(f);
  /* The result is the error bit itself, 32. The single logged call shows that the other three
     bytes were not tried. */
  CHECK_INT(32, putw(0x01020304, f));
  CHECK_INT(1, wlog.calls);
  log_reset(&wlog);
  fclose(f);
  test_case("zero size or count");
  f = writer("zero", 0);
  CHECK_INT(0, fwrite(src, 0, 5, f));
  CHECK_INT(0, fwrite(src, 5, 0, f));
  fclose(f);
  test_case("fwrite on a read-only stream");
  f = fopen("zero", "r");
  CHECK_INT(0, fwrite(src, 1, 5, f));
  CHECK(ferror(f));
  fclose(f);
}

static void fread_cases(void) {
  unsigned char back[6000];
  FILE *f;
  int fd;
  test_case("fread of 5000 from a fresh stream");
  fd = _open("rd", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  _write(fd, src, 6000);
  _close(fd);
  f = fopen("rd", "r");
  setvbuf(f, NULL, _IOFBF, 0); /* 1024 bytes */
  log_reset(&rlog);
  /* 4096 bytes are read straight into back; the last 904 come from a refill of 1024, which leaves
     120 buffered. */
  CHECK_INT(5000, fread(back, 1, 5000, f));
  CHECK_INT(2, rlog.calls);
  CHECK_INT(4096, rlog.len[0]);
  CHECK_INT(1024, rlog.len[1]);
  CHECK_INT(1024 - 904, f->_cnt);
  CHECK(memcmp(back, src, 5000) == 0);
  test_case("fread to end of file counts whole objects");
  /* 120 buffered bytes and 880 still in the file make 1000: three objects of 300, with 100 bytes
     over. */
  CHECK_INT(1000 / 300, fread(back, 300, 10, f));
  CHECK(feof(f));
  CHECK(memcmp(back, src + 5000, 900) == 0);
  CHECK_INT(0, fread(back, 1, 10, f));
  fclose(f);

  test_case("fread of small objects from buffered bytes");
  f = fopen("rd", "r");
  log_reset(&rlog);
  /* One refill serves both objects, and the next byte read is src[74], so exactly 2 * 37 bytes
     were used up. */
  CHECK_INT(2, fread(back, 37, 2, f));
  CHECK_INT(1, rlog.calls);
  CHECK(memcmp(back, src, 74) == 0);
  CHECK_INT(1, fread(back, 1, 1, f));
  CHECK_INT(src[74], back[0]);
  fclose(f);

  test_case("getc on an unbuffered stream reads one byte at a time");
  f = fopen("rd", "r");
  setvbuf(f, NULL, _IONBF, 0);
  log_reset(&rlog);
  CHECK_INT(src[0], getc(f));
  CHECK_INT(src[1], getc(f));
  CHECK_INT(2, rlog.calls);
  CHECK(rlog.len[0] == 1 && rlog.len[1] == 1);
  fclose(f);

  test_case("fread on a write-only stream");
  f = fopen("wo", "w");
  errno = 0;
  CHECK_INT(0, fread(back, 1, 1, f));
  CHECK_INT(EBADF, errno);
  CHECK(ferror(f));
  fclose(f);

  test_case("fread when the read fails");
  f = fopen("rd", "r");
  log_reset(&rlog);
  rlog.fail_fd = fileno(f);
  CHECK_INT(0, fread(back, 1, 2000, f));
  CHECK(ferror(f));
  CHECK(!feof(f));
  log_reset(&rlog);
  fclose(f);
}

int main(void) {
  fwrite_contents();
  fwrite_direct();
  fwrite_failures();
  fread_cases();
  return test_end();
}
