// Reading blocks: buffered bytes are copied out in runs, and large requests
// on an empty buffer are read straight into the caller's memory.
#include <errno.h>
#include <string.h>

#include "stdio/host.h"
#include "stdio/runs.h"
#include "stdio/stream.h"

using namespace stdio;

extern "C" size_t fread(void* ptr, size_t size, size_t count, FILE* f) {
  if (size == 0 || count == 0) return 0;
  if (!has(f, _IOREAD | _IORW)) {
    f->_flag |= _IOERR;
    errno = EBADF;
    return 0;
  }
  if (f->_base == nullptr && _findbuf(f) == nullptr) return 0;
  Runs runs = split_runs(size, count);
  if (runs.count == 1 && f->_cnt > 0 && u32(f->_cnt) >= runs.length) {
    // All of it is buffered: one copy.
    memcpy(ptr, f->_ptr, runs.length);
    f->_ptr += runs.length;
    f->_cnt -= i32(runs.length);
    end_guard(f, bufend(f));
    return count;
  }
  auto* p = static_cast<byte*>(ptr);
  u64 done = 0;
  for (u32 r = 0; r < runs.count; ++r) {
    u32 left = runs.length;
    while (left > 0) {
      if (f->_cnt <= 0) {
        if (left >= direct_unit) {
          int n = _read(f->_file, p, min(left & ~(direct_unit - 1), direct_max));
          if (n <= 0) {
            // Leave the empty buffer as __filbuf does at end of file, so
            // that an update stream turning to writing does not write the
            // bytes it read a second time.
            f->_ptr = f->_base;
            f->_cnt = 0;
            f->_flag |= n == 0 ? _IOEOF : _IOERR;
            return size_t(done / size);
          }
          p += n;
          left -= u32(n);
          done += u32(n);
          continue;
        }
        if (__filbuf(f) == EOF) return size_t(done / size);
        --f->_ptr;
        ++f->_cnt;
      }
      u32 k = min(left, u32(f->_cnt));
      memcpy(p, f->_ptr, k);
      f->_ptr += k;
      f->_cnt -= i32(k);
      end_guard(f, bufend(f));
      p += k;
      left -= k;
      done += k;
    }
  }
  return count;
}
