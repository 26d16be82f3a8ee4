// The slow path of getc: refill the buffer from the descriptor.
#include <errno.h>

#include "stdio/host.h"
#include "stdio/stream.h"

using namespace stdio;

extern "C" int __filbuf(FILE* f) {
  if (!has(f, _IOREAD)) {
    if (!has(f, _IORW)) {
      errno = EBADF;
      return EOF;
    }
    f->_flag |= _IOREAD;
  }
  if (f->_base == nullptr && _findbuf(f) == nullptr) return EOF;
  // A prompt written to a line-buffered stream shows before input waits.
  if (has(f, _IONBF | _IOLBF)) _flushlbf();
  f->_ptr = f->_base;
  u32 want = has(f, _IONBF) ? 1 : u32(bufend(f) - f->_base);
  int n = _read(f->_file, f->_base, want);
  if (n > 0) {
    f->_cnt = n - 1;
    return *f->_ptr++;
  }
  f->_cnt = 0;
  f->_flag |= n == 0 ? _IOEOF : _IOERR;
  return EOF;
}
AMBER_WEAK_ALIAS(__filbuf, _filbuf);
