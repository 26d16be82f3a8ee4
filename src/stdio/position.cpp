// Moving and reporting a stream's position.
#include <errno.h>

#include "stdio/host.h"
#include "stdio/stream.h"

using namespace stdio;

namespace {

// Positioning leaves an update stream neither reading nor writing.
void settle(FILE* f) {
  f->_ptr = f->_base;
  f->_cnt = 0;
  if (has(f, _IORW)) f->_flag &= u8(~(_IOREAD | _IOWRT));
}

}  // namespace

extern "C" {

int fseek(FILE* f, long offset, int origin) {
  if (has(f, _IOREAD)) {
    // Count from the next unread byte, not from the end of what was read;
    // on an unbuffered stream the unread bytes are those pushed back.
    if (origin == SEEK_CUR && f->_base != nullptr) offset -= f->_cnt;
  } else if (has(f, _IORW | _IOWRT)) {
    if (fflush(f) == EOF) return -1;
  }
  // The descriptor moves first: a seek it refuses (a pipe, a negative
  // offset, an unknown origin) leaves the stream where it was, with its
  // unread input still to be read.
  if (_lseek(f->_file, offset, origin) == -1) return -1;
  f->_flag &= u8(~_IOEOF);
  settle(f);
  return 0;
}

void rewind(FILE* f) {
  fflush(f);
  _lseek(f->_file, 0, SEEK_SET);
  f->_flag &= u8(~(_IOERR | _IOEOF));
  settle(f);
}

long ftell(FILE* f) {
  if (f->_cnt < 0) f->_cnt = 0;
  long correction;
  if (has(f, _IOREAD)) {
    correction = -f->_cnt;
  } else if (has(f, _IORW | _IOWRT)) {
    correction = exactly(f, _IOWRT | _IONBF, _IOWRT) && f->_base != nullptr
                     ? f->_ptr - f->_base
                     : 0;
  } else {
    errno = EBADF;
    return -1;
  }
  long pos = _lseek(f->_file, 0, SEEK_CUR);
  return pos < 0 ? pos : pos + correction;
}

int fgetpos(FILE* f, fpos_t* pos) {
  *pos = ftell(f);
  return *pos == -1 ? -1 : 0;
}

int fsetpos(FILE* f, const fpos_t* pos) {
  return fseek(f, *pos, SEEK_SET) == -1 ? -1 : 0;
}

long _tell(int fd) { return _lseek(fd, 0, SEEK_CUR); }
}
AMBER_WEAK_ALIAS(_tell, tell);
