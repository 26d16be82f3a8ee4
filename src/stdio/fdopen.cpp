// Making a stream for a descriptor that is already open.
#include <errno.h>

#include "stdio/host.h"
#include "stdio/open_mode.h"

using namespace stdio;

extern "C" FILE* _fdopen(int fd, const char* mode) {
  if (unsigned(fd) > unsigned(max_descriptor)) {
    // A negative number is no descriptor; a higher one does not fit the
    // record.
    errno = fd < 0 ? EBADF : EMFILE;
    return nullptr;
  }
  FILE* f = _findiop();
  if (f == nullptr) return nullptr;
  u8 bits;
  switch (mode[0]) {
    case 'r':
      bits = _IOREAD;
      break;
    case 'w':
      bits = _IOWRT;
      break;
    case 'a':
      _lseek(fd, 0, SEEK_END);
      bits = _IOWRT;
      break;
    default:
      errno = EINVAL;
      return nullptr;  // the record stays free
  }
  if (mode_update(mode)) bits = _IORW;
  f->_file = u8(fd);
  f->_flag = bits;
  return f;
}
AMBER_WEAK_ALIAS(_fdopen, fdopen);
