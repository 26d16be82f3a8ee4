// Duplicating a descriptor onto a chosen number: close the target, then ask
// for the lowest free descriptor at or above it.
#include <errno.h>
#include <fcntl.h>
#include <ulimit.h>
#include <unistd.h>

#include "support/export.h"

namespace {
constexpr long fallback_limit = 60;
}

extern "C" int _dup2(int fd, int target) {
  long limit = _ulimit(UL_GDESLIM, 0);
  if (limit == -1) limit = fallback_limit;
  if (_fcntl(fd, F_GETFL) == -1 || target < 0 || target >= limit) {
    errno = EBADF;
    return -1;
  }
  if (fd == target) return target;
  int saved = errno;
  _close(target);
  errno = saved;
  return _fcntl(fd, F_DUPFD, target);
}
AMBER_WEAK_ALIAS(_dup2, dup2);
