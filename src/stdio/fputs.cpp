// Writing strings: each buffer-full is moved with one block copy.
#include <string.h>

#include "stdio/stream.h"
#include "stdio/write_all.h"

using namespace stdio;

namespace {

// Copies n bytes into the buffer, writing it out whenever it is full.
// False if a write-out failed.
bool place(FILE* f, const byte* p, u32 n) {
  while (n > 0) {
    byte* end = bufend(f);
    if (f->_ptr >= end) {
      if (_xflsbuf(f) == EOF) return false;
      end = bufend(f);
    }
    u32 k = min(n, u32(end - f->_ptr));
    memcpy(f->_ptr, p, k);
    f->_ptr += k;
    f->_cnt -= i32(k);
    end_guard(f, end);
    p += k;
    n -= k;
  }
  return true;
}

bool ready_to_write(FILE* f) { return !needs_wrtchk(f) || _wrtchk(f) != EOF; }

}  // namespace

extern "C" {

int fputs(const char* s, FILE* f) {
  if (!ready_to_write(f)) return EOF;
  auto* p = reinterpret_cast<const byte*>(s);
  u32 n = u32(strlen(s));
  if (has(f, _IONBF)) {
    if (write_all(f, p, n) < n) return EOF;
  } else if (!place(f, p, n)) {
    return EOF;
  }
  // A line-buffered stream keeps the text until it is flushed otherwise.
  return int(n);
}

int puts(const char* s) {
  FILE* f = &__iob[1];
  if (!ready_to_write(f)) return EOF;
  auto* p = reinterpret_cast<const byte*>(s);
  u32 n = u32(strlen(s));
  static constexpr byte newline = '\n';
  if (!place(f, p, n) || !place(f, &newline, 1)) return EOF;
  if (has(f, _IONBF | _IOLBF) && _xflsbuf(f) == EOF) return EOF;
  return int(n + 1);
}
}
