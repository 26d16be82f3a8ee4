// The writer: the only owner of the private output pointer. Segments go
// straight into the stream's buffer while they fit; the overflow path
// `_dowrite` takes the rest; `finish` hands the pointer back to the stream.
#pragma once

#include <stdio.h>

#include "print/constant_text.h"
#include "stdio/stream.h"
#include "support/export.h"
#include "support/types.h"

extern "C" AMBER_PRIVATE int _dowrite(const char* bytes, int count, FILE* stream,
                                      unsigned char** out);

namespace print {

using amber::i64;
using amber::usize;
using byte = unsigned char;

class output {
 public:
  explicit output(FILE* stream)
      : out_(stream->_ptr), mark_(stream->_ptr), stream_(stream),
        memory_(stdio::is_memory_target(stream)) {
    // A memory target has in effect no end: its pointer with the low 31
    // bits set.
    end_ = memory_ ? reinterpret_cast<byte*>(reinterpret_cast<amber::uptr>(out_) | 0x7fffffffu)
                   : stdio::bufend(stream);
  }

  // Stores n bytes; false when the overflow path failed.
  bool put(const char* bytes, usize n) {
    if (n <= usize(end_ - out_)) {
      copy(out_, bytes, n);
      out_ += n;
      return true;
    }
    return overflow(bytes, n);
  }

  // Stores n bytes of a 20-byte run (blanks or zeros), in chunks.
  bool fill(const char* run, usize n) {
    for (; n > fill_run; n -= fill_run)
      if (!put(run, fill_run)) return false;
    return put(run, n);
  }

  i64 count = 0;  // bytes produced

  // Hands the stream back its state and writes the buffer out when the
  // stream's buffering asks for it. Returns -1 if the stream has an error.
  int finish() {
    if (!memory_) return finish_stream();
    stream_->_cnt -= int(out_ - stream_->_ptr);
    stream_->_ptr = out_;
    return result();
  }

 private:
  // Short segments (digits, prefixes) are moved with two overlapping
  // loads and stores instead of a call.
  static void copy(byte* to, const char* from, usize n) {
    if (n >= 4) {
      if (n > 16) {
        __builtin_memcpy(to, from, n);
      } else if (n > 8) {
        move<8>(to, from);
        move<8>(to + n - 8, from + n - 8);
      } else {
        move<4>(to, from);
        move<4>(to + n - 4, from + n - 4);
      }
    } else if (n != 0) {
      to[0] = byte(from[0]);
      to[n / 2] = byte(from[n / 2]);
      to[n - 1] = byte(from[n - 1]);
    }
  }
  template <usize N> static void move(byte* to, const char* from) {
    unsigned char word[N];
    __builtin_memcpy(word, from, N);
    __builtin_memcpy(to, word, N);
  }
  bool overflow(const char* bytes, usize n);
  int finish_stream();
  int result() const;

  byte* out_;
  byte* end_;
  byte* mark_;  // start of the bytes stored since the last hand-back
  FILE* stream_;
  bool memory_;
};

}  // namespace print
