// The terminal's session and foreground process group; the group requests
// are made only on a terminal of the caller's own session.
#include <errno.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "support/export.h"

extern "C" pid_t _tcgetsid(int fd) {
  // Set before the request: valgrind does not know this one, and memcheck
  // would take the kernel's answer for a value never written.
  int terminal_session = -1;
  if (_ioctl(fd, TIOCGSID, &terminal_session) == -1) return -1;
  pid_t own = _getsid(0);
  if (own == -1) return -1;
  if (own != terminal_session) {
    errno = ENOTTY;
    return -1;
  }
  return own;
}
AMBER_WEAK_ALIAS(_tcgetsid, tcgetsid);

extern "C" pid_t _tcgetpgrp(int fd) {
  if (_tcgetsid(fd) == -1) return -1;
  int group;
  if (_ioctl(fd, TIOCGPGRP, &group) == -1) return -1;
  return group;
}
AMBER_WEAK_ALIAS(_tcgetpgrp, tcgetpgrp);

extern "C" int _tcsetpgrp(int fd, pid_t pgrp) {
  if (_tcgetsid(fd) == -1) return -1;
  return _ioctl(fd, TIOCSPGRP, &pgrp);
}
AMBER_WEAK_ALIAS(_tcsetpgrp, tcsetpgrp);
