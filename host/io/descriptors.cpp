// Descriptor calls: close, seek, duplicate, pipe, sync. (dup2 is the
// library's, built on the duplicate request of fcntl.)
#include <errno.h>
#include <unistd.h>

#include "kernel/syscall.h"
#include "support/export.h"

using namespace host;

extern "C" int _close(int fd) { return result(call(nr::close, fd)); }
AMBER_WEAK_ALIAS(_close, close);

extern "C" off_t _lseek(int fd, off_t offset, int whence) {
  return result(call(nr::lseek, fd, offset, whence));
}
AMBER_WEAK_ALIAS(_lseek, lseek);

extern "C" int _dup(int fd) { return result(call(nr::dup, fd)); }
AMBER_WEAK_ALIAS(_dup, dup);

extern "C" int _pipe(int fds[2]) { return result(call(nr::pipe, fds)); }
AMBER_WEAK_ALIAS(_pipe, pipe);
