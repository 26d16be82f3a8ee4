// Record locking relative to the current position, through the host's lock
// requests.
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "support/export.h"

namespace {

struct Request {
  short type;
  int command;
};

// Indexed by the function: F_ULOCK, F_LOCK, F_TLOCK, F_TEST.
constexpr Request requests[] = {
    {F_UNLCK, F_SETLK},
    {F_WRLCK, F_SETLKW},
    {F_WRLCK, F_SETLK},
    {F_WRLCK, F_GETLK},
};
static_assert(sizeof requests / sizeof requests[0] == F_TEST + 1);

}  // namespace

extern "C" int _lockf(int fd, int function, off_t size) {
  if (function < F_ULOCK || function > F_TEST) {
    errno = EINVAL;
    return -1;
  }
  const Request& r = requests[function];
  struct flock lock = {};
  lock.l_type = r.type;
  lock.l_whence = SEEK_CUR;
  // A negative size covers the bytes before the position.
  lock.l_start = size < 0 ? size : 0;
  lock.l_len = size < 0 ? -size : size;
  if (_fcntl(fd, r.command, &lock) == -1) {
    if (errno == EMFILE || errno == ENOSPC || errno == ENOLCK) errno = EDEADLK;
    return -1;
  }
  if (function == F_TEST && lock.l_type != F_UNLCK) {
    errno = EACCES;
    return -1;
  }
  return 0;
}
AMBER_WEAK_ALIAS(_lockf, lockf);
