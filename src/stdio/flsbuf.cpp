// The slow path of putc: the buffer is full, or the stream is unbuffered,
// line-buffered or not yet writing.
#include "stdio/host.h"
#include "stdio/stream.h"

using namespace stdio;

extern "C" int __flsbuf(int c, FILE* f) {
  byte ch = byte(c);
  for (;;) {
    switch (f->_flag & (_IOLBF | _IOEOF | _IONBF | _IOWRT)) {
      case _IOWRT:
        if (f->_base != nullptr && f->_ptr > f->_base) goto flush;
        break;
      case _IOWRT | _IONBF:
      case _IOWRT | _IONBF | _IOLBF:  // both set by hand: unbuffered wins
        f->_cnt = 0;
        if (_write(f->_file, &ch, 1) != 1) f->_flag |= _IOERR;
        goto done;
      case _IOWRT | _IOLBF:
        if (f->_base == nullptr) break;
        f->_cnt = 0;
        if (f->_ptr >= bufend(f)) goto flush;
        *f->_ptr++ = ch;
        if (ch == '\n') _xflsbuf(f);
        goto done;
      default:
        break;
    }
    // Not yet writing, end of file seen, or no buffer.
    if (_wrtchk(f) == EOF) return EOF;
    if (!has(f, _IONBF | _IOLBF)) goto flush;
  }
flush:
  _xflsbuf(f);
  if (--f->_cnt >= 0) {
    *f->_ptr++ = ch;
  } else {
    return __flsbuf(ch, f);
  }
done:
  return has(f, _IOERR) ? EOF : ch;
}
AMBER_WEAK_ALIAS(__flsbuf, _flsbuf);
