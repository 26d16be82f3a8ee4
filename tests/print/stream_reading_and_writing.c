/* A real stream that carries both the reading and the writing bit (an
   update stream that read straight after writing, which sets the reading
   bit and keeps the writing one) is still a stream to the formatted-output
   engine: its output stays inside its own buffer and reaches the file, and
   the one-character buffers of other descriptors are left alone. */
#include "harness.h"
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

extern unsigned char _smbuf[61][8];

static void both_bits(void) {
  static const struct {
    const char *name;
    int type; /* buffering given with setvbuf */
  } cases[] = {
      {"unbuffered", _IONBF},
      {"line-buffered", _IOLBF},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char text[300], back[400];
    unsigned char before[61][8];
    int fd, n, len;
    FILE *f = fopen("rw", "w+");
    test_case(cases[i].name);
    CHECK(f != NULL);
    if (!f) continue;
    CHECK_INT(0, setvbuf(f, NULL, cases[i].type, 0));
    memset(text, 'q', sizeof text - 1);
    text[sizeof text - 1] = 0;
    len = (int)strlen(text);
    CHECK_INT('a', fputc('a', f));
    fflush(f);
    /* Reading now, without positioning: end of file, both bits set. */
    CHECK_INT('a', fputc('a', f));
    CHECK_INT(EOF, getc(f));
    CHECK_INT(_IOREAD | _IOWRT, f->_flag & (_IOREAD | _IOWRT));
    memcpy(before, _smbuf, sizeof before);
    CHECK_INT(len, fprintf(f, "%s\n", text) - 1);
    /* No byte outside the stream's own buffer changed. */
    if (f->_base < _smbuf[0] || f->_base >= _smbuf[61]) {
      CHECK_MEM(before, sizeof before, _smbuf, sizeof before);
    } else {
      int slot = (int)((f->_base - _smbuf[0]) / 8);
      CHECK_MEM(before, slot * 8, _smbuf, slot * 8);
      CHECK_MEM(before[slot + 1], (60 - slot) * 8, _smbuf[slot + 1], (60 - slot) * 8);
    }
    CHECK_INT(0, fclose(f));
    fd = _open("rw", O_RDONLY);
    n = (int)_read(fd, back, sizeof back);
    _close(fd);
    CHECK_INT(2 + len + 1, n);
    if (n == 2 + len + 1) {
      CHECK_MEM("aa", 2, back, 2);
      CHECK_MEM(text, len, back + 2, len);
    }
  }
}

int main(void) {
  both_bits();
  return test_end();
}
