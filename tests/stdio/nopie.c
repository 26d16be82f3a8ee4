// build-flags: -fno-pie -no-pie
/* A program built without PIC holds its own copies of the exported stream
   data (copy relocations); the library must work on those copies. */
#include "harness.h"
#include <stdio.h>

extern char __executable_start[], _end[];
extern unsigned char _smbuf[61][8];
extern unsigned char _sobuf[1032];
extern FILE *_lastbuf;
unsigned char *_findbuf(FILE *);

static int in_program(const void *p) {
  return (const char *)p >= __executable_start && (const char *)p < _end;
}

#undef putc
#undef fileno

int main(void) {
  test_case("the data lives in the program");
  CHECK(in_program(__iob));
  CHECK(in_program(_bufendtab));
  CHECK(in_program(_smbuf));
  test_case("initial pointers refer to the program's copies");
  CHECK(stderr->_base == _smbuf[2]);
  CHECK(_bufendtab[2] == _smbuf[2] + 8);
  CHECK(_lastbuf == __iob + 60);
  test_case("the library updates the program's records");
  CHECK_INT('k', putc('k', stdout)); /* the out-of-line function */
  CHECK(stdout->_base == _sobuf + 4);
  CHECK(in_program(stdout->_base));
  CHECK(_bufendtab[1] == _sobuf + 1028);
  CHECK_INT(1, stdout->_ptr - stdout->_base);
  CHECK_INT(1, fileno(stdout));
  test_case("a stream opened by the library is in the program's table");
  {
    FILE *f = fopen("/dev/null", "r");
    CHECK(f == &__iob[3]);
    CHECK(_findbuf(f) == _bufendtab[fileno(f)]);
    fclose(f);
  }
  stdout->_ptr = stdout->_base; /* nothing to write at exit */
  stdout->_cnt = 0;
  return test_end();
}
