// Reading lines: runs of buffered bytes are moved with bounded copies that
// stop after a newline.
#include <errno.h>
#include <string.h>

#include "stdio/stream.h"

using namespace stdio;

namespace {

// A buffer for reading, or null: EBADF for a stream that cannot read.
bool ready_to_read(FILE* f) {
  if (!has(f, _IOREAD | _IORW)) {
    errno = EBADF;
    return false;
  }
  return f->_base != nullptr || _findbuf(f) != nullptr;
}

// Makes sure bytes are buffered; false at end of file or on an error.
bool fill(FILE* f) {
  if (f->_cnt > 0) return true;
  if (__filbuf(f) == EOF) return false;
  --f->_ptr;
  ++f->_cnt;
  return true;
}

// Copies up to `want` buffered bytes to `to`, stopping after a newline.
// Returns the bytes copied; `newline` tells whether the last was one.
u32 take_line(FILE* f, byte* to, u32 want, bool& newline) {
  u32 n = min(want, u32(f->_cnt));
  auto* nl = static_cast<byte*>(memchr(f->_ptr, '\n', n));
  newline = nl != nullptr;
  if (newline) n = u32(nl - f->_ptr) + 1;
  memcpy(to, f->_ptr, n);
  f->_ptr += n;
  f->_cnt -= i32(n);
  end_guard(f, bufend(f));
  return n;
}

}  // namespace

extern "C" {

// A count below 1 leaves no room even for the terminating zero byte, so
// nothing is stored and the call fails with EINVAL.
char* fgets(char* s, int n, FILE* f) {
  if (n < 1) {
    errno = EINVAL;
    return nullptr;
  }
  if (!ready_to_read(f)) return nullptr;
  auto* out = reinterpret_cast<byte*>(s);
  u32 want = u32(n) - 1;
  u32 got = 0;
  bool newline = false;
  while (got < want && !newline) {
    if (!fill(f)) {
      if (got == 0) return nullptr;
      break;
    }
    got += take_line(f, out + got, want - got, newline);
  }
  out[got] = 0;
  return s;
}

char* gets(char* s) {
  FILE* f = &__iob[0];
  if (!ready_to_read(f)) return nullptr;
  auto* out = reinterpret_cast<byte*>(s);
  u32 got = 0;
  bool newline = false;
  while (!newline) {
    if (!fill(f)) {
      if (got == 0) return nullptr;
      break;
    }
    got += take_line(f, out + got, u32(f->_cnt), newline);
  }
  if (newline) --got;
  out[got] = 0;
  return s;
}
}
