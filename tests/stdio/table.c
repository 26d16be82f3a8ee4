/* The stream record's layout, the static table's initial contents, the
   buffer-end tables and the static buffers. */
#include "harness.h"
#include <stddef.h>
#include <stdio.h>

extern unsigned char _smbuf[61][8];
extern unsigned char _sibuf[1032], _sobuf[1032];
extern FILE *_lastbuf;
/* Declared by hand, so the field order and types must match the library's own definition; a
   mismatch would not be caught at compile time here. */
struct link {
  FILE *iobs;
  unsigned char **ends;
  int count;
  struct link *next;
};
extern struct link __first_link;
unsigned char *_findbuf(FILE *);
void _bufsync(FILE *, unsigned char *);
unsigned char *_realbufend(FILE *);
void _flushlbf(void);

static void layout(void) {
  test_case("layout");
  CHECK_INT(16, sizeof(FILE));
  CHECK_INT(0, offsetof(FILE, _cnt));
  CHECK_INT(4, offsetof(FILE, _ptr));
  CHECK_INT(8, offsetof(FILE, _base));
  CHECK_INT(12, offsetof(FILE, _flag));
  CHECK_INT(13, offsetof(FILE, _file));
  CHECK(stdin == &__iob[0] && stdout == &__iob[1] && stderr == &__iob[2]);
  CHECK((void *)_iob == (void *)__iob);
  /* One past the last of the 60 records: an end bound, not a usable stream. */
  CHECK(_lastbuf == __iob + 60);
  CHECK(__first_link.iobs == __iob);
  CHECK_INT(60, __first_link.count);
  CHECK(__first_link.next == NULL);
  /* The per-record ends need an array apart from _bufendtab, or streams sharing a descriptor would
     overwrite each other's end. */
  CHECK(__first_link.ends != _bufendtab);
}

/* Must run before main gives stdout a buffer, since it expects a null _base and a null
   _bufendtab[1]. */
static void initial(void) {
  int i, free_ok = 1;
  test_case("initial table");
  CHECK_INT(_IOREAD, stdin->_flag);
  CHECK_INT(0, stdin->_file);
  CHECK(stdin->_base == NULL && stdin->_ptr == NULL);
  CHECK_INT(_IOWRT, stdout->_flag);
  CHECK_INT(1, stdout->_file);
  CHECK(stdout->_base == NULL);
  CHECK_INT(_IOWRT | _IONBF, stderr->_flag);
  CHECK_INT(2, stderr->_file);
  /* Though unbuffered, stderr starts with the 8-byte row 2 of _smbuf, so its end is already set. */
  CHECK(stderr->_base == _smbuf[2] && stderr->_ptr == _smbuf[2]);
  CHECK(_bufendtab[2] == _smbuf[2] + 8);
  CHECK(_realbufend(stderr) == _smbuf[2] + 8);
  CHECK(_bufendtab[0] == NULL && _bufendtab[1] == NULL);
  for (i = 3; i < 60; i++)
    free_ok &= __iob[i]._flag == 0 && __iob[i]._base == NULL;
  CHECK(free_ok);
  for (i = 0; i < 3; i++) CHECK_INT(0, __iob[i]._cnt);
}

/* The pointer is clamped to the end first, then the count to the room left: 20 becomes 16 with
   count 0, while at 10 a count of 9 becomes 16 - 10 = 6. */
static void bufsync(void) {
  static const struct {
    const char *name;
    int ptr, cnt;         /* offsets from the start of a 16-byte area */
    int want_ptr, want_cnt;
  } cases[] = {
      {"ptr past end", 20, 3, 16, 0},
      {"cnt beyond room", 10, 9, 10, 6},
      {"inside", 10, 4, 10, 4},
      {"exactly at end", 16, 0, 16, 0},
  };
  /* Twice the 16 bytes under test, so that offset 20 still points inside the array. */
  static unsigned char area[32];
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    FILE f = {0};
    test_case(cases[i].name);
    f._base = area;
    f._ptr = area + cases[i].ptr;
    f._cnt = cases[i].cnt;
    _bufsync(&f, area + 16);
    CHECK_INT(cases[i].want_ptr, f._ptr - area);
    CHECK_INT(cases[i].want_cnt, f._cnt);
  }
}

int main(void) {
  layout();
  initial();
  bufsync();
  test_case("no line-buffered output");
  /* No stream is line-buffered yet, so this must not allocate for stdout; the next case needs it
     still bufferless. */
  _flushlbf();
  CHECK(stdout->_base == NULL);
  test_case("stdout gets _sobuf");
  /* The result is the buffer's end, not its start: 4 leading bytes plus 1024 gives offset 1028,
     leaving 4 of the 1032 bytes behind it. */
  CHECK(_findbuf(stdout) == _sobuf + 4 + 1024);
  CHECK(stdout->_base == _sobuf + 4 && stdout->_ptr == _sobuf + 4);
  CHECK(_bufendtab[1] == _sobuf + 1028);
  /* The record keeps its own end as well, so that another stream on the
     descriptor cannot change it. */
  CHECK(_realbufend(stdout) == _sobuf + 1028);
  return test_end();
}
