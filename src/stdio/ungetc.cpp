// Pushing a byte back onto an input stream: one always fits after a byte was
// read, and up to 4 in the reserved bytes in front of the buffer.
#include <errno.h>

#include "stdio/stream.h"

using namespace stdio;

extern "C" int ungetc(int c, FILE* f) {
  if (c == EOF) return EOF;
  if (f->_base == nullptr) {
    if (_findbuf(f) == nullptr) return EOF;
  } else if (f->_ptr <= f->_base - reserve) {
    return EOF;  // the reserved bytes are used up
  }
  if (!has(f, _IOREAD)) {
    if (has(f, _IOWRT)) {
      errno = EBADF;
      return EOF;
    }
    // An update stream between reading and writing: land on the byte at
    // _ptr.
    ++f->_ptr;
  }
  *--f->_ptr = byte(c);
  f->_flag &= u8(~_IOEOF);
  ++f->_cnt;
  return c;
}
