// Getting and setting a terminal's attributes, draining, breaks, flow
// control and flushing: each one terminal request.
#include <errno.h>
#include <sys/ioctl.h>
#include <termios.h>

#include "support/export.h"

extern "C" int _tcgetattr(int fd, struct termios* t) {
  return _ioctl(fd, TCGETS, t);
}
AMBER_WEAK_ALIAS(_tcgetattr, tcgetattr);

// The action is the set request itself.
extern "C" int _tcsetattr(int fd, int action, const struct termios* t) {
  if (action != TCSANOW && action != TCSADRAIN && action != TCSAFLUSH) {
    errno = EINVAL;
    return -1;
  }
  return _ioctl(fd, action, t);
}
AMBER_WEAK_ALIAS(_tcsetattr, tcsetattr);

// The break request with 1 waits for output to drain and sends no break.
extern "C" int _tcdrain(int fd) { return _ioctl(fd, TCSBRK, 1); }
AMBER_WEAK_ALIAS(_tcdrain, tcdrain);

// The duration is not used: a break is always the standard length.
extern "C" int _tcsendbreak(int fd, int) { return _ioctl(fd, TCSBRK, 0); }
AMBER_WEAK_ALIAS(_tcsendbreak, tcsendbreak);

extern "C" int _tcflow(int fd, int action) {
  return _ioctl(fd, TCXONC, action);
}
AMBER_WEAK_ALIAS(_tcflow, tcflow);

extern "C" int _tcflush(int fd, int queue) {
  return _ioctl(fd, TCFLSH, queue);
}
AMBER_WEAK_ALIAS(_tcflush, tcflush);
