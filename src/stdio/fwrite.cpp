// Writing blocks: small runs are copied into the buffer, large ones go
// straight from the caller's memory in multiples of 1024 bytes.
#include <string.h>

#include "stdio/runs.h"
#include "stdio/stream.h"
#include "stdio/write_all.h"

using namespace stdio;

extern "C" size_t fwrite(const void* ptr, size_t size, size_t count, FILE* f) {
  if (size == 0 || count == 0) return 0;
  Runs runs = split_runs(size, count);
  bool ready = !needs_wrtchk(f);
  if (ready && runs.count == 1 && !has(f, _IONBF | _IOLBF)) {
    // Fully buffered and writing: a request that fits the room left, and
    // that would not go to the descriptor directly, is one copy.
    byte* end = bufend(f);
    u32 n = runs.length;
    if (u32(end - f->_ptr) >= n && (f->_ptr > f->_base || n < direct_unit)) {
      memcpy(f->_ptr, ptr, n);
      f->_ptr += n;
      f->_cnt -= i32(n);
      end_guard(f, end);
      return count;
    }
  }
  if (!ready && _wrtchk(f) == EOF) return 0;
  auto* p = static_cast<const byte*>(ptr);
  bool unbuffered = has(f, _IONBF);
  // The bytes of the last copy into the buffer, for the line-buffered test.
  const byte* copied = nullptr;
  u32 copied_n = 0;
  u64 done = 0;  // bytes placed or written, for counting whole objects
  for (u32 r = 0; r < runs.count; ++r) {
    u32 left = runs.length;
    while (left > 0) {
      byte* end = bufend(f);
      if (f->_ptr >= end) {
        if (_xflsbuf(f) == EOF) return size_t(done / size);
        end = bufend(f);
      }
      if (f->_ptr > f->_base || (!unbuffered && left < direct_unit)) {
        u32 k = min(left, u32(end - f->_ptr));
        memcpy(f->_ptr, p, k);
        copied = f->_ptr;
        copied_n = k;
        f->_ptr += k;
        f->_cnt -= i32(k);
        end_guard(f, end);
        p += k;
        left -= k;
        done += k;
      } else {
        u32 n = min(unbuffered ? left : left & ~(direct_unit - 1), direct_max);
        copied_n = 0;
        u32 w = write_all(f, p, n);
        done += w;
        if (w < n) return size_t(done / size);
        p += n;
        left -= n;
      }
    }
  }
  if (unbuffered) {
    _xflsbuf(f);
  } else if (has(f, _IOLBF) && copied_n > 0 &&
             memchr(copied, '\n', copied_n) != nullptr) {
    _xflsbuf(f);
  }
  return count;
}
