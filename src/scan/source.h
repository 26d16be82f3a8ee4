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

class source {
 public:
  source(FILE* f, bool text) : f_(f), text_(text) {}

  FILE* stream() const { return f_; }
  bool text() const { return text_; }

  // The next byte as 0-255, or EOF.
  int get() {
    ++chcount;
    if (text_) {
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
    if (text_) {
      --f_->_ptr;
    } else {
      *--f_->_ptr = byte(c);
      ++f_->_cnt;
    }
    return c;
  }

  // A look-ahead get that never refills the buffer: with the buffer empty
  // it reads one byte straight from the descriptor.
  int readchar() {
    if (text_ || f_->_cnt > 0) return get();
    ++chcount;
    byte b;
    return _read(f_->_file, &b, 1) == 1 ? b : EOF;
  }

  // Bytes that may be taken at _ptr without a call: the buffered count of a
  // stream; a string source has no count and is read to its zero byte.
  int buffered() const { return f_->_cnt; }

 private:
  FILE* f_;
  bool text_;
};

}  // namespace scan
