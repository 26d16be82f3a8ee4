/* Opening streams: the mode strings, creation permissions, append modes
   on a FIFO, fdopen and freopen. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

/* Opens streams by name, by descriptor and over an existing stream, then checks the direction
   flags, the file's contents or permissions, and errno. Failed opens are also checked for leaks,
   by counting free records in __iob before and after, or by seeing which descriptor number comes
   next. The cases rely on earlier ones having released their records, since fdopen_cases expects
   to be given __iob[3], the first entry after the standard streams. */
int _mknod(const char *, mode_t, dev_t);
int _xmknod(int, const char *, mode_t, dev_t);
int _fxstat(int, int, struct stat *);

static void make_file(const char *path, const char *text) {
  int fd = _open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  unsigned n = 0;
  while (text[n]) n++;
  _write(fd, text, n);
  _close(fd);
}

/* Counts the entries from 3 to 59 whose _flag is 0, which is what marks a record as free. With the
   three standard streams left out, the count is 57 when nothing else is open. */
static int free_records(void) {
  int i, n = 0;
  for (i = 3; i < 60; i++) n += __iob[i]._flag == 0;
  return n;
}

static void modes(void) {
  static const struct {
    const char *mode;
    /* Only a plus gives both directions: "rw" still opens for reading alone, while "r+b" and "rb+"
       mean the same. */
    int flag; /* 0: the open fails */
  } cases[] = {
      {"r", _IOREAD}, {"rb", _IOREAD}, {"r+", _IORW}, {"r+b", _IORW},
      {"rb+", _IORW}, {"rw", _IOREAD}, {"w", _IOWRT}, {"wb", _IOWRT},
      {"w+", _IORW},  {"a", _IOWRT},   {"a+", _IORW}, {"ab+", _IORW},
      {"", 0},        {"x", 0},        {"R", 0},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    FILE *f;
    int before;
    test_case(cases[i].mode[0] ? cases[i].mode : "(empty)");
    /* Made afresh for each mode, because the read modes need an existing file and the w modes
       empty it. */
    make_file("modes", "text");
    before = free_records();
    errno = 0;
    f = fopen("modes", cases[i].mode);
    if (!cases[i].flag) {
      CHECK(f == NULL);
      CHECK_INT(EINVAL, errno);
      CHECK_INT(before, free_records());
      continue;
    }
    CHECK(f != NULL);
    if (!f) continue;
    CHECK_INT(cases[i].flag, f->_flag);
    /* Opening attaches no buffer; that waits until the stream is first used for a transfer or
       given one. */
    CHECK(f->_base == NULL && f->_cnt == 0);
    CHECK_INT(0, fclose(f));
  }
}

static void contents(void) {
  FILE *f;
  char buf[16] = {0};
  test_case("w truncates, a appends, r+ overwrites in place");
  make_file("c", "12345");
  f = fopen("c", "a");
  /* Append mode has already moved to the end, before anything is written. */
  CHECK_INT(5, ftell(f));
  fputs("67", f);
  fclose(f);
  /* The file now holds "1234567"; writing two bytes from the start without truncating gives
     "ab34567". */
  f = fopen("c", "r+");
  fputs("ab", f);
  fclose(f);
  f = fopen("c", "r");
  CHECK(fgets(buf, sizeof buf, f) == buf);
  CHECK_STR("ab34567", buf);
  fclose(f);
  f = fopen("c", "w");
  fclose(f);
  f = fopen("c", "r");
  CHECK_INT(EOF, getc(f));
  fclose(f);

  test_case("a missing file");
  errno = 0;
  CHECK(fopen("no/such/file", "r") == NULL);
  CHECK_INT(ENOENT, errno);
}

static void permissions(void) {
  struct stat st;
  FILE *f;
  test_case("w creates with 0666 less the mask");
  /* 0666 with the bits of 027 removed is 0640: the group loses write and others lose everything. */
  _umask(027);
  /* The mode applies only when a file is created, so one left from an earlier run would keep its
     old permissions. */
  _unlink("perm");
  f = fopen("perm", "w");
  CHECK(f != NULL);
  if (!f) return;
  CHECK_INT(0, _fxstat(2, fileno(f), &st));
  CHECK_INT(0640, st.st_mode & 0777);
  fclose(f);
  _umask(022);
}

static void fifo(void) {
  int keep;
  FILE *f;
  int before;
  test_case("a on a FIFO fails");
  _unlink("fifo");
  CHECK_INT(0, _xmknod(2, "fifo", S_IFIFO | 0600, 0));
  keep = _open("fifo", O_RDWR); /* a reader, so opening to write won't wait */
  CHECK(keep >= 0);
  before = free_records();
  /* A FIFO cannot seek, so "a" cannot reach the end and the open fails; "a+" on the same FIFO is
     still expected to succeed. */
  f = fopen("fifo", "a");
  CHECK(f == NULL);
  CHECK_INT(before, free_records());
  /* The descriptor was given back: the next open gets the same number. */
  {
    int fd = _open("fifo", O_RDWR);
    /* The kernel hands out the lowest free number, so a descriptor leaked by the failed fopen
       would push this one further up. */
    CHECK_INT(keep + 1, fd);
    _close(fd);
  }
  test_case("a+ on a FIFO succeeds");
  f = fopen("fifo", "a+");
  CHECK(f != NULL);
  if (f) {
    CHECK_INT(_IORW, f->_flag);
    CHECK_INT(0, fclose(f));
  }
  _close(keep);
}

static void fdopen_cases(void) {
  int fd;
  FILE *f;
  test_case("fdopen a+ moves to the end");
  make_file("fd", "0123456789");
  fd = _open("fd", O_RDWR);
  /* The descriptor starts at 0, so the 10 seen afterwards can only come from fdopen's move to the
     end. */
  CHECK_INT(0, _lseek(fd, 0, SEEK_CUR));
  f = fdopen(fd, "a+");
  CHECK(f != NULL);
  if (!f) return;
  CHECK_INT(_IORW, f->_flag);
  CHECK_INT(10, _lseek(fd, 0, SEEK_CUR));
  CHECK_INT(fd, fileno(f));
  fclose(f);

  test_case("fdopen modes");
  fd = _open("fd", O_RDONLY);
  f = fdopen(fd, "r");
  CHECK(f && f->_flag == _IOREAD);
  CHECK_INT('0', getc(f));
  /* Clearing _flag frees the record without closing fd, so the next fdopen can take the same
     record and the same descriptor. */
  if (f) f->_flag = 0;
  CHECK(fdopen(fd, "w") != NULL && __iob[3]._flag == _IOWRT);
  __iob[3]._flag = 0;
  CHECK(fdopen(fd, "rb+") != NULL && __iob[3]._flag == _IORW);
  __iob[3]._flag = 0;
  errno = 0;
  CHECK(fdopen(fd, "q") == NULL);
  CHECK_INT(EINVAL, errno);
  errno = 0;
  /* 255 is the highest descriptor a stream can hold, so 256 is refused as too many open files,
     while -1 is refused as a bad descriptor. */
  CHECK(fdopen(256, "r") == NULL);
  CHECK_INT(EMFILE, errno);
  errno = 0;
  CHECK(fdopen(-1, "r") == NULL);
  CHECK_INT(EBADF, errno);
  CHECK_INT(57, free_records());
  _close(fd);
}

static void reopen(void) {
  FILE *f;
  char line[8];
  test_case("freopen of stdin gets descriptor 0");
  make_file("in", "line\n");
  f = freopen("in", "r", stdin);
  CHECK(f == stdin);
  /* freopen has to close the old descriptor before opening the new file, so that 0 is the lowest
     free number again. */
  CHECK_INT(0, fileno(stdin));
  CHECK(fgets(line, sizeof line, stdin) == line);
  CHECK_STR("line\n", line);
  CHECK(_realfopen == fopen);
  CHECK(_realfreopen == freopen);
  test_case("freopen with a bad mode");
  errno = 0;
  CHECK(freopen("in", "z", stdin) == NULL);
  CHECK_INT(EINVAL, errno);
  /* The old stream is given up even though the mode is bad: stdin ends as a free record. */
  CHECK_INT(0, stdin->_flag);
}

int main(void) {
  modes();
  contents();
  permissions();
  fifo();
  fdopen_cases();
  reopen();
  return test_end();
}
