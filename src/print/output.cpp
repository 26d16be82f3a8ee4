/*
 * Settles the writer's private pointer with the stream, both when a segment does not fit and at
 * the end, and turns the byte count into the call's result.
 */
#include "print/output.h"

#include <errno.h>

namespace print {

bool output::overflow(const char* bytes, usize n) {
  // Counts beyond an int are refused before _dowrite sees them.
  if (n > 0x7fffffffu) return false;
  if (!_dowrite(bytes, int(n), stream_, &out_)) return false;
  mark_ = out_;
  if (!memory_) end_ = stdio::bufend(stream_);
  return true;
}

int output::finish_stream() {
  FILE* f = stream_;
  f->_cnt -= int(out_ - f->_ptr);
  f->_ptr = out_;
  stdio::end_guard(f, end_);
  bool newline = false;
  // The search starts at mark_ because earlier bytes have already gone through _dowrite.
  if (stdio::has(f, _IOLBF))
    for (const byte* p = mark_; p < out_ && !newline; ++p) newline = *p == '\n';
  if (stdio::has(f, _IONBF) || newline) _xflsbuf(f);
  mark_ = out_;
  return result();
}

int output::result() const {
  if (stdio::has(stream_, _IOERR)) return -1;
  // A count of 2147483647 is still returned; 2147483648 fails.
  if (count > 0x7fffffff) {
    errno = EOVERFLOW;
    return -1;
  }
  return int(count);
}

}  // namespace print
