// The check every stream entry point makes before formatting: a stream not
// yet writing may switch to writing only if it is an update stream that is
// not reading short of end of file; otherwise EBADF.
#pragma once

#include <errno.h>
#include <stdio.h>

#include "stdio/stream.h"

namespace print {

inline bool make_writing(FILE* f) {
  if (stdio::has(f, _IOWRT)) return true;
  if (stdio::has(f, _IORW) && !stdio::exactly(f, _IOREAD | _IOEOF, _IOREAD)) {
    f->_flag = stdio::u8((f->_flag & ~(_IOREAD | _IOEOF)) | _IOWRT);
    return true;
  }
  errno = EBADF;
  return false;
}

// Formats to a stream that may be written; -1 when its error bit is set.
inline int print_to(FILE* f, const char* format, __builtin_va_list args) {
  if (!make_writing(f)) return -1;
  int n = _doprnt(format, args, f);
  return stdio::has(f, _IOERR) ? -1 : n;
}

}  // namespace print
