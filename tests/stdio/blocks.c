/* The block chain: the 61st and 69th open streams start new blocks of 8,
   a freed static record is handed out first, and streams on high
   descriptors keep their buffer ends in their block. */
#include "harness.h"
#include <stdio.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

struct link {
  FILE *iobs;
  unsigned char **ends;
  int count;
  struct link *next;
};
extern struct link __first_link;
extern unsigned char _smbuf[61][8];
unsigned char *_realbufend(FILE *);

static FILE *streams[80];

static void *failing_malloc(size_t n) { return NULL; }

int main(void) {
  int i, n = 0;
  struct link *second, *third;
  /* stdin, stdout and stderr are open: 57 more fill the static table. */
  for (i = 0; i < 57; i++) streams[n++] = fopen("/dev/null", "r");
  test_case("static table full");
  CHECK(streams[56] == &__iob[59]);
  CHECK(__first_link.next == NULL);

  test_case("61st stream");
  streams[n++] = fopen("/dev/null", "r");
  second = __first_link.next;
  CHECK(second != NULL);
  if (!second) return test_end();
  CHECK(streams[57] == &second->iobs[0]);
  CHECK_INT(8, second->count);
  CHECK(second->next == NULL);
  CHECK((unsigned char *)second->ends == (unsigned char *)(second->iobs + 8));
  for (i = 0; i < 7; i++) streams[n++] = fopen("/dev/null", "r");
  CHECK(streams[64] == &second->iobs[7]);
  CHECK(second->next == NULL);

  test_case("69th stream");
  streams[n++] = fopen("/dev/null", "r");
  third = second->next;
  CHECK(third != NULL);
  if (!third) return test_end();
  CHECK(streams[65] == &third->iobs[0]);

  test_case("a freed static record comes first");
  CHECK_INT(0, fclose(streams[10]));
  streams[n] = fopen("/dev/null", "r");
  CHECK(streams[n] == &__iob[13]);
  n++;

  test_case("unbuffered on descriptor 5");
  {
    FILE *f = streams[3];
    if (fileno(f) != 5) CHECK_INT(5, _dup2(fileno(f), 5));
    f->_file = 5; /* all these streams read /dev/null */
    CHECK_INT(0, setvbuf(f, NULL, _IONBF, 0));
    CHECK(f->_base == _smbuf[5] + 4);
    CHECK(_bufendtab[5] == _smbuf[5] + 8);
    CHECK_INT(EOF, getc(f)); /* /dev/null */
    CHECK(f->_flag & _IOEOF);
  }

  test_case("unbuffered on descriptor 70");
  {
    FILE *f = streams[64]; /* the last record of the second block */
    unsigned char *before = _bufendtab[60];
    int fd = fileno(f);
    CHECK(fd < 70);
    CHECK_INT(70, _dup2(fd, 70));
    f->_file = 70;
    CHECK_INT(0, setvbuf(f, NULL, _IONBF, 0));
    CHECK(f->_flag & _IOMYBUF);
    CHECK(f->_base != NULL && (f->_base < _smbuf[0] || f->_base > _smbuf[60]));
    CHECK(second->ends[7] == f->_base + 4);
    CHECK(_realbufend(f) == f->_base + 4);
    CHECK(_bufendtab[60] == before);
    test_case("a buffered stream on descriptor 70");
    CHECK_INT(0, setvbuf(f, NULL, _IOFBF, 0));
    CHECK(second->ends[7] == f->_base + 1024);
    CHECK_INT(EOF, getc(f));
    CHECK_INT(0, fclose(f));
    _close(fd);
  }
  test_case("no free record and no memory");
  {
    void *(*real_malloc)(size_t) = _libc_malloc;
    FILE *f;
    int k, fd;
    _libc_malloc = failing_malloc; /* opening needs no memory until full */
    for (k = 0; k < 16 && (f = fopen("/dev/null", "r")) != NULL; k++) {
    }
    CHECK(f == NULL);
    CHECK(k > 0 && k < 16);
    CHECK(third->next == NULL);
    fd = _open("/dev/null", O_RDONLY);
    _close(fd);
    f = fopen("/dev/null", "r");
    CHECK(f == NULL);
    CHECK_INT(fd, _open("/dev/null", O_RDONLY)); /* no descriptor left open */
    _libc_malloc = real_malloc;
  }

  test_case("_realbufend outside every block");
  {
    FILE outside = {0};
    outside._file = 99;
    CHECK(_realbufend(&outside) == NULL);
  }
  return test_end();
}
