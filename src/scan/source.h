// Where the scan engine's characters come from: a stream, or the string
// source that sscanf builds (a record with _IOREAD and _IOWRT set and
// _IORW clear, read up to its zero byte).
//
// Up to three characters read beyond a field are given back. A stream's
// byte is written back in front of _ptr rather than only moving _ptr, so a
// byte read before a refill, or read straight from the descriptor, comes
// back in order too. Each give-back follows a read that left _ptr at or
// after _base, or undoes a read from the bytes in front of it, so three of
// them stay within the 4 bytes every buffer reserves in front of _base.
#pragma once

#include <stdio.h>

#include "scan/state.h"
#include "stdio/host.h"
#include "stdio/stream.h"

namespace scan {

using byte = unsigned char;

inline constexpr int string_mark = _IOREAD | _IOWRT;

inline bool is_string_source(const FILE* f) {
  return (f->_flag & (_IOREAD | _IOWRT | _IORW)) == string_mark;
}

// The engine is built once for each kind of source, so that the per-byte
// path carries no test of which one it reads.
template <bool Text> class source {
 public:
  static constexpr bool is_text = Text;

  explicit source(FILE* f) : f_(f) {}

  // The next byte as 0-255, or EOF.
  int get() {
    ++chcount;
    if constexpr (Text) {
      byte c = *f_->_ptr;
      if (c == 0) return EOF;  // end of input; _ptr stays on the zero byte
      ++f_->_ptr;
      return c;
    }
    return --f_->_cnt < 0 ? __filbuf(f_) : *f_->_ptr++;
  }

  // Gives c back so that the next get returns it; EOF gives nothing back.
  int unget(int c) {
    --chcount;
    if (c == EOF) return EOF;
    if constexpr (Text) {
      --f_->_ptr;
    } else {
      *--f_->_ptr = byte(c);
      ++f_->_cnt;
    }
    return c;
  }

  // Runs of bytes are taken straight from the buffer: bytes() is where the
  // next one lies, available() how many may be looked at there without a
  // call (a string source has no count: the caller stops at its zero byte),
  // and take(n) consumes n of them.
  const byte* bytes() const { return f_->_ptr; }
  int available() const {
    if constexpr (Text) return 2147483647;
    else return f_->_cnt > 0 ? f_->_cnt : 0;
  }
  void take(int n) {
    f_->_ptr += n;
    if constexpr (!Text) f_->_cnt -= n;
    chcount += n;
  }

  // A look-ahead get that never refills the buffer: with the buffer empty
  // it reads one byte straight from the descriptor.
  int readchar() {
    if (Text || f_->_cnt > 0) return get();
    ++chcount;
    byte b;
    return _read(f_->_file, &b, 1) == 1 ? b : EOF;
  }

 private:
  FILE* f_;
};

using string_source = source<true>;
using stream_source = source<false>;

}  // namespace scan
