// Giving a stream its buffer and keeping track of where buffers end.
#include <stdlib.h>

#include "frame/status.h"
#include "stdio/stream.h"

using namespace stdio;

namespace {

// The end array entry of the block holding `f`, or null if no block does.
byte** block_end_slot(FILE* f) {
  for (Link* l = &__first_link; l != nullptr; l = l->next)
    if (f >= l->iobs && f < l->iobs + l->count) return &l->ends[f - l->iobs];
  return nullptr;
}

// Buffer size for a descriptor that has no static buffer: its block size,
// or BUFSIZ when the host cannot say or reports no usable size.
i32 block_size(int fd) {
  struct stat st;
  if (_fstat(fd, &st) == 0 && st.st_blksize > 0) return st.st_blksize;
  return static_size;
}

}  // namespace

bool stdio::held_by_other(const FILE* f, const byte* area) {
  for (Link* l = &__first_link; l != nullptr; l = l->next)
    for (FILE *s = l->iobs, *e = l->iobs + l->count; s < e; ++s)
      if (s != f && s->_flag != 0 && s->_base == area + reserve) return true;
  return false;
}

extern "C" {

// The record's own entry always; the entry by descriptor as well below 60.
void _setbufend(FILE* f, unsigned char* end) {
  if (f->_file < table_streams) _bufendtab[f->_file] = end;
  if (byte** slot = block_end_slot(f)) *slot = end;
}

unsigned char* _realbufend(FILE* f) {
  byte** slot = block_end_slot(f);
  return slot ? *slot : nullptr;
}

void _bufsync(FILE* f, unsigned char* end) {
  if (f->_ptr > end) {
    f->_ptr = end;
    f->_cnt = 0;
  } else if (f->_cnt > end - f->_ptr) {
    f->_cnt = end - f->_ptr;
  }
}

unsigned char* _findbuf(FILE* f) {
  int fd = f->_file;
  byte* area = nullptr;
  i32 size = 0;
  if (!has(f, _IONBF)) {
    byte* shared = fd == 0 ? _sibuf : fd == 1 ? _sobuf : nullptr;
    if (shared && !held_by_other(f, shared)) {
      area = shared;
      size = static_size;
    } else {
      size = block_size(fd);
      area = static_cast<byte*>(_libc_malloc(usize(size) + reserve + spare));
      if (area) f->_flag |= _IOMYBUF;
    }
  }
  if (area == nullptr) {
    size = small_size;
    if (fd < table_streams) {
      area = _smbuf[fd];
    } else {
      area = static_cast<byte*>(_libc_malloc(small_slot));
      if (area == nullptr) return nullptr;
      f->_flag |= _IOMYBUF;
    }
  }
  f->_base = f->_ptr = area + reserve;
  byte* end = f->_base + size;
  _setbufend(f, end);
  if (!has(f, _IONBF) && _isatty(fd)) f->_flag |= _IOLBF;
  return end;
}
}
