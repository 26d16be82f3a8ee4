// Choosing a stream's buffer and buffering mode before it is used. Bytes
// already buffered are discarded.
#include <errno.h>
#include <stdlib.h>

#include "stdio/stream.h"

using namespace stdio;

namespace {

constexpr u8 mode_bits = _IOLBF | _IOMYBUF | _IONBF;
// A caller's setbuf array holds BUFSIZ bytes: 4 reserved, 1016 usable, 4
// spare.
constexpr i32 setbuf_size = BUFSIZ - reserve - spare;
// setvbuf's own allocation when it gets no usable buffer.
constexpr i32 setvbuf_size = BUFSIZ;

struct Area {
  byte* start;  // reserved bytes first; the buffer starts 4 bytes in
  i32 size;
};

// The one-character area of an unbuffered stream, by descriptor; descriptors
// 0 and 1 use their static buffers with `static_usable` bytes, unless
// another stream on the descriptor holds it. Null start when a high
// descriptor's allocation fails.
Area unbuffered_area(FILE* f, i32 static_usable) {
  int fd = f->_file;
  if (fd == 0 && !held_by_other(f, _sibuf)) return {_sibuf, static_usable};
  if (fd == 1 && !held_by_other(f, _sobuf)) return {_sobuf, static_usable};
  if (fd < table_streams) return {_smbuf[fd], small_size};
  auto* p = static_cast<byte*>(_libc_malloc(small_slot));
  if (p) f->_flag |= _IOMYBUF;
  return {p, small_size};
}

void install(FILE* f, Area a) {
  f->_base = f->_ptr = a.start + reserve;
  _setbufend(f, f->_base + a.size);
  f->_cnt = 0;
}

}  // namespace

extern "C" {

void setbuf(FILE* f, char* buf) {
  if (has(f, _IOMYBUF) && f->_base != nullptr) _libc_free(f->_base - reserve);
  f->_flag &= u8(~mode_bits);
  Area a;
  if (buf == nullptr) {
    f->_flag |= _IONBF;
    a = unbuffered_area(f, setbuf_size);
    if (a.start == nullptr) {
      // Left without a buffer; the next transfer tries again.
      f->_base = f->_ptr = nullptr;
      f->_cnt = 0;
      return;
    }
  } else {
    if (_isatty(f->_file)) f->_flag |= _IOLBF;
    a = {reinterpret_cast<byte*>(buf), setbuf_size};
  }
  install(f, a);
}

int setvbuf(FILE* f, char* buf, int type, size_t size) {
  bool owned = has(f, _IOMYBUF);
  f->_flag &= u8(~mode_bits);
  Area a;
  switch (type) {
    case _IOFBF:
    case _IOLBF:
      f->_flag |= u8(type);
      if (buf != nullptr && size > usize(reserve + spare)) {
        a = {reinterpret_cast<byte*>(buf), i32(size - (reserve + spare))};
      } else {
        a = {static_cast<byte*>(_libc_malloc(setvbuf_size + reserve + spare)),
             setvbuf_size};
        if (a.start) f->_flag |= _IOMYBUF;
      }
      break;
    case _IONBF:
      f->_flag |= _IONBF;
      a = unbuffered_area(f, static_size);
      break;
    default:
      errno = EINVAL;
      a = {nullptr, 0};
      break;
  }
  if (a.start == nullptr) {
    // The stream goes on, fully buffered, with the buffer it had; it still
    // owns that buffer, so that closing it releases the memory.
    f->_flag &= u8(~mode_bits);
    if (owned) f->_flag |= _IOMYBUF;
    return -1;
  }
  if (owned && f->_base != nullptr) _libc_free(f->_base - reserve);
  install(f, a);
  return 0;
}
}
