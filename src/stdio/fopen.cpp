// Opening a file on a stream, and re-opening a stream on another file.
#include <errno.h>

#include "stdio/host.h"
#include "stdio/open_mode.h"

using namespace stdio;

namespace {
constexpr int create_mode = 0666;
}

namespace stdio {

FILE* complete_open(const char* path, const char* mode, FILE* f) {
  if (f == nullptr) return nullptr;
  OpenMode m;
  if (!decode_mode(mode, m)) {
    errno = EINVAL;
    return nullptr;
  }
  int fd = _open(path, m.open_flags, create_mode);
  if (fd < 0) return nullptr;
  if (fd > max_descriptor) {
    // The record cannot hold the descriptor: as if no stream were free.
    _close(fd);
    errno = EMFILE;
    return nullptr;
  }
  f->_file = u8(fd);
  f->_flag = m.bits;
  if (m.plain_append && _lseek(fd, 0, SEEK_END) < 0) {
    // The open cannot be completed: give back the descriptor and the record.
    _close(fd);
    f->_flag = 0;
    return nullptr;
  }
  return f;
}

}  // namespace stdio

extern "C" {

FILE* fopen(const char* path, const char* mode) {
  return complete_open(path, mode, _findiop());
}
AMBER_WEAK_ALIAS(fopen, _realfopen);

FILE* freopen(const char* path, const char* mode, FILE* f) {
  if (f == nullptr) return nullptr;
  fclose(f);
  return complete_open(path, mode, f);
}
AMBER_WEAK_ALIAS(freopen, _realfreopen);
}
