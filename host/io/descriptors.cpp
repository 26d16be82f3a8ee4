// Descriptor calls: close, seek, duplicate, pipe, sync. (dup2 is the
// library's, built on the duplicate request of fcntl.)
#include <errno.h>
#include <unistd.h>

#include "io/descriptor_modes.h"
#include "kernel/syscall.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;

// A closed descriptor forgets its modes even when close reports an error:
// the descriptor is released either way.
extern "C" int _close(int fd) {
  constexpr i32 linux_ebadf = -9;  // it was not open
  i32 r = call(nr::close, fd);
  if (r != linux_ebadf) modes::forgotten(fd);
  return trace::done(__func__, result(r), fd);
}
AMBER_WEAK_ALIAS(_close, close);

extern "C" off_t _lseek(int fd, off_t offset, int whence) {
  return trace::done(__func__, result(call(nr::lseek, fd, offset, whence)), fd, offset, whence);
}
AMBER_WEAK_ALIAS(_lseek, lseek);

extern "C" int _dup(int fd) {
  return trace::done(__func__, [&]() -> int {
    i32 r = call(nr::dup, fd);
    if (failed(r)) return fail(r);
    modes::duplicated(fd, r);
    return r;
  }(), fd);
}
AMBER_WEAK_ALIAS(_dup, dup);

extern "C" int _pipe(int fds[2]) {
  return trace::done(__func__, [&]() -> int {
    i32 r = call(nr::pipe, fds);
    if (failed(r)) return fail(r);
    modes::forgotten(fds[0]);
    modes::forgotten(fds[1]);
    return r;
  }(), fds);
}
AMBER_WEAK_ALIAS(_pipe, pipe);
