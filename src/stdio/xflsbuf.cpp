// Writing out the buffer of a writing stream.
#include "stdio/stream.h"
#include "stdio/write_all.h"

using namespace stdio;

extern "C" int _xflsbuf(FILE* f) {
  u32 pending = u32(f->_ptr - f->_base);
  f->_ptr = f->_base;
  byte* end = bufend(f);
  f->_cnt = has(f, _IONBF | _IOLBF) ? 0 : end - f->_base;
  end_guard(f, end);
  // Nothing pending (the first character of a fresh buffer) writes nothing.
  if (write_all(f, f->_base, pending) < pending) return EOF;
  return 0;
}
