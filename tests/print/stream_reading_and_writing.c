// build-flags: -fno-builtin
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
  char text[300], back[400];
  unsigned char before[61][8];
  int fd, n, len, slot;
  FILE *f = fopen("rw", "w+");
  CHECK(f != NULL);
  if (!f) return;
  /* Unbuffered, so that getc reaches the library while the stream writes. */
  CHECK_INT(0, setvbuf(f, NULL, _IONBF, 0));
  memset(text, 'q', sizeof text - 1);
  text[sizeof text - 1] = 0;
  len = (int)strlen(text);
  CHECK_INT('a', fputc('a', f));
  CHECK_INT(EOF, getc(f));
  CHECK_INT(_IOREAD | _IOWRT, f->_flag & (_IOREAD | _IOWRT));
  memcpy(before, _smbuf, sizeof before);
  CHECK_INT(len + 1, fprintf(f, "%s\n", text));
  /* No byte outside the stream's own one-character slot changed. */
  slot = (int)((f->_base - _smbuf[0]) / 8);
  CHECK(slot >= 3 && slot < 60);
  if (slot >= 3 && slot < 60) {
    CHECK_MEM(before, slot * 8, _smbuf, slot * 8);
    CHECK_MEM(before[slot + 1], (60 - slot) * 8, _smbuf[slot + 1], (60 - slot) * 8);
  }
  CHECK_INT(0, fclose(f));
  fd = _open("rw", O_RDONLY);
  n = (int)_read(fd, back, sizeof back);
  _close(fd);
  CHECK_INT(1 + len + 1, n);
  if (n == 1 + len + 1) {
    CHECK_INT('a', back[0]);
    CHECK_MEM(text, len, back + 1, len);
    CHECK_INT('\n', back[1 + len]);
  }
}

int main(void) {
  both_bits();
  return test_end();
}
