/* setbuf and setvbuf: which buffer and mode a stream gets, and what
   happens to a buffer the library owned. */
#include "harness.h"
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <fcntl.h>
#include <unistd.h>

/* Gives streams various buffers and checks three things together: where _base points, how much
   room _bufendtab leaves after it, and which mode bits are set. Replacement hooks for _libc_malloc
   and _libc_free make allocation fail on demand and count releases, which shows when a
   library-owned buffer, marked by _IOMYBUF, is let go. table covers the choice of buffer, and
   replacing covers what becomes of the old one when the choice changes or fails. */
extern unsigned char _sobuf[1032], _sibuf[1032];
extern unsigned char _smbuf[61][8];

static int fail_malloc;
static int frees;
static void *(*real_malloc)(size_t);
static void (*real_free)(void *);
static void *test_malloc(size_t n) { return fail_malloc ? NULL : real_malloc(n); }
static void test_free(void *p) {
  frees++;
  real_free(p);
}

/* The end of a buffer is kept per descriptor rather than in the record, so this needs a stream
   that already has a buffer. */
static int usable(FILE *f) { return (int)(_bufendtab[fileno(f)] - f->_base); }
/* Drops the direction bits that fdopen sets, so only the buffering is compared. */
static int mode(FILE *f) { return f->_flag & (_IOLBF | _IONBF | _IOMYBUF); }

static void table(void) {
  static char small[8], hundred[100], bsz[BUFSIZ];
  static const struct {
    const char *name;
    int fd;
    int setvbuf_type; /* -1: setbuf */
    char *buf;
    size_t size;
    /* Data starts 4 bytes into the area, and a caller's buffer also gives up 4 at its end: 100
       bytes leave 92. An 8-byte buffer would leave none, so the library allocates one with 1024
       usable bytes instead. */
    int want_mode, want_size;
    unsigned char *want_area; /* NULL: allocated */
  } cases[] = {
      {"setbuf(stdout, NULL)", 1, -1, NULL, 0, _IONBF, 1016, _sobuf},
      {"setbuf(stdin, NULL)", 0, -1, NULL, 0, _IONBF, 1016, _sibuf},
      {"setbuf on 7, NULL", 7, -1, NULL, 0, _IONBF, 4, _smbuf[7]},
      {"setbuf with a buffer", 7, -1, bsz, 0, 0, 1016, (unsigned char *)bsz},
      {"setvbuf _IONBF on stdout", 1, _IONBF, hundred, 100, _IONBF, 1024, _sobuf},
      {"setvbuf _IONBF on 9", 9, _IONBF, NULL, 0, _IONBF, 4, _smbuf[9]},
      {"setvbuf of 8 bytes", 7, _IOFBF, small, 8, _IOMYBUF, 1024, NULL},
      {"setvbuf of 100 bytes", 7, _IOFBF, hundred, 100, 0, 92, (unsigned char *)hundred},
      {"setvbuf _IOLBF, null", 7, _IOLBF, NULL, 500, _IOLBF | _IOMYBUF, 1024, NULL},
      {"setvbuf _IOLBF of 100", 7, _IOLBF, hundred, 100, _IOLBF, 92, (unsigned char *)hundred},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    /* Nothing here opens 7 or 9; fdopen is expected to accept them, and no data is transferred in
       this loop. */
    FILE *f = fdopen(cases[i].fd, "w");
    test_case(cases[i].name);
    CHECK(f != NULL);
    if (!f) continue;
    /* A false count, so that the later check for 0 proves the call reset it. */
    f->_cnt = 5;
    if (cases[i].setvbuf_type < 0) {
      setbuf(f, cases[i].buf);
    } else {
      CHECK_INT(0, setvbuf(f, cases[i].buf, cases[i].setvbuf_type, cases[i].size));
    }
    CHECK_INT(cases[i].want_mode, mode(f));
    CHECK_INT(cases[i].want_size, usable(f));
    if (cases[i].want_area) CHECK(f->_base == cases[i].want_area + 4);
    CHECK(f->_ptr == f->_base);
    CHECK_INT(0, f->_cnt);
    /* The record is dropped without fclose, so an allocated buffer must be released here, from the
       start of its block 4 bytes before _base. real_free keeps this out of the count. */
    if (mode(f) & _IOMYBUF) real_free(f->_base - 4);
    f->_flag = 0; /* drop the record; the descriptor stays open */
  }
}

static void replacing(void) {
  FILE *f = fopen("s", "w");
  test_case("a library buffer is released when replaced");
  CHECK_INT(0, setvbuf(f, NULL, _IOFBF, 0));
  /* Zeroed after the first setvbuf, so only the release caused by the change to unbuffered is
     counted. */
  frees = 0;
  CHECK_INT(0, setvbuf(f, NULL, _IONBF, 0));
  CHECK_INT(1, frees);
  fclose(f);

  test_case("setvbuf with a bad type");
  f = fopen("s", "w");
  CHECK_INT(0, setvbuf(f, NULL, _IOLBF, 0));
  errno = 0;
  /* A bad type still clears the old line-buffered bit, but the buffer stays attached and usable,
     as the fwrite below shows. */
  CHECK_INT(-1, setvbuf(f, NULL, 99, 0));
  CHECK_INT(EINVAL, errno);
  CHECK_INT(0, f->_flag & (_IOLBF | _IONBF));
  CHECK(f->_base != NULL);
  CHECK_INT(3, fwrite("abc", 1, 3, f));
  frees = 0;
  CHECK_INT(0, fclose(f));
  CHECK_INT(1, frees); /* the kept buffer is still released */

  test_case("setvbuf whose allocation fails");
  f = fopen("s", "w");
  CHECK_INT(0, setvbuf(f, NULL, _IOFBF, 0));
  fail_malloc = 1;
  CHECK_INT(-1, setvbuf(f, NULL, _IOLBF, 0));
  fail_malloc = 0;
  CHECK(f->_base != NULL);
  /* The old buffer survives the failed allocation, and _IOLBF is not set, so the requested mode
     has not taken effect. */
  CHECK_INT(_IOMYBUF, mode(f));
  frees = 0;
  CHECK_INT(0, fclose(f));
  CHECK_INT(1, frees);

  test_case("setbuf on descriptor 70 whose allocation fails");
  {
    int null = _open("/dev/null", O_WRONLY);
    /* _smbuf has rows only for 0 to 60, so a stream on 70 has no static area and must allocate
       even its small buffer. */
    CHECK_INT(70, _dup2(null, 70));
    _close(null);
  }
  f = fdopen(70, "w");
  fail_malloc = 1;
  setbuf(f, NULL);
  CHECK(f->_base == NULL && f->_ptr == NULL && f->_cnt == 0);
  CHECK_INT(_IONBF, mode(f));
  CHECK_INT('x', putc('x', f)); /* unbuffered: written without a buffer */
  CHECK_INT(EOF, fputs("y", f)); /* a buffer is needed and cannot be had */
  fail_malloc = 0;
  CHECK_INT(1, fputs("y", f)); /* now _findbuf gets its 8 bytes */
  CHECK(f->_base != NULL);
  CHECK_INT(_IONBF | _IOMYBUF, mode(f));
  frees = 0;
  CHECK_INT(0, fclose(f));
  CHECK_INT(1, frees);
}

int main(void) {
  /* Both originals are saved before the hooks are replaced, since the replacements call through
     them. */
  real_malloc = _libc_malloc;
  real_free = _libc_free;
  _libc_malloc = test_malloc;
  _libc_free = test_free;
  table();
  replacing();
  return test_end();
}
