// Making a stream ready for writing.
#include <errno.h>

#include "stdio/stream.h"

using namespace stdio;

extern "C" int _wrtchk(FILE* f) {
  if (!exactly(f, _IOWRT | _IOEOF, _IOWRT)) {
    // An update stream may turn to writing unless it is reading short of
    // end of file.
    bool may = has(f, _IORW | _IOWRT) && !exactly(f, _IOREAD | _IOEOF, _IOREAD);
    if (!may) {
      f->_flag |= _IOERR;
      errno = EBADF;
      return EOF;
    }
    f->_flag = u8((f->_flag & ~(_IOREAD | _IOEOF)) | _IOWRT);
  }
  if (f->_base == nullptr && _findbuf(f) == nullptr) return EOF;
  if (f->_ptr == f->_base && !has(f, _IONBF | _IOLBF))
    f->_cnt = bufend(f) - f->_ptr;
  return 0;
}
