/*
 * Resumes after each short write at p + done, so a result below n means _IOERR was set.
 */
#include "stdio/write_all.h"

#include "stdio/host.h"

namespace stdio {

u32 write_all(FILE* f, const byte* p, u32 n) {
  u32 done = 0;
  while (done < n) {
    int w = _write(f->_file, p + done, n - done);
    if (w <= 0) {
      f->_flag |= _IOERR;
      break;
    }
    done += u32(w);
  }
  return done;
}

}  // namespace stdio
