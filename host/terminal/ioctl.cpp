// ioctl: this system's requests translated to Linux's. Terminal settings
// are converted between the records; requests without a counterpart fail
// with EINVAL without reaching the kernel, whose numbers mean other things.
#include <errno.h>
#include <sys/ioctl.h>
#include <sys/ptms.h>

#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "support/export.h"
#include "terminal/modes.h"
#include "trace/trace.h"

using namespace host;
using namespace host::tty;

namespace host {
namespace {

namespace lr {  // Linux's requests
inline constexpr u32 tcgets = 0x5401, tcsets = 0x5402, tcsetsw = 0x5403,
                     tcsetsf = 0x5404, tcsbrk = 0x5409, tcxonc = 0x540a,
                     tcflsh = 0x540b, tiocgpgrp = 0x540f, tiocspgrp = 0x5410,
                     tiocgwinsz = 0x5413, tiocswinsz = 0x5414,
                     fionread = 0x541b, fionbio = 0x5421, tiocgsid = 0x5429,
                     tiocgptn = 0x80045430, tiocsptlck = 0x40045431;
}

int get_linux(int fd, linux_termios& l) {
  return result(call(nr::ioctl, fd, lr::tcgets, &l));
}

// The three set requests of each record differ only in when they apply:
// now, after output drains, after output drains discarding input.
u32 linux_set_request(int request, int first) {
  return lr::tcsets + static_cast<u32>(request - first);
}

int get_termios(int fd, void* arg) {
  linux_termios l;
  if (get_linux(fd, l) < 0) return -1;
  struct termios t = to_termios(from_linux(l));
  return user_copy(arg, &t, sizeof t) ? 0 : -1;
}

int set_termios(int fd, u32 linux_request, const void* arg) {
  struct termios t;
  if (!user_copy(&t, arg, sizeof t)) return -1;
  linux_termios l;
  if (get_linux(fd, l) < 0) return -1;
  into_linux(from_termios(t, l.c_line), l);
  return result(call(nr::ioctl, fd, linux_request, &l));
}

int get_termio(int fd, void* arg) {
  linux_termios l;
  if (get_linux(fd, l) < 0) return -1;
  struct termio t = to_termio(from_linux(l));
  return user_copy(arg, &t, sizeof t) ? 0 : -1;
}

int set_termio(int fd, u32 linux_request, const void* arg) {
  struct termio t;
  if (!user_copy(&t, arg, sizeof t)) return -1;
  linux_termios l;
  if (get_linux(fd, l) < 0) return -1;
  into_linux(from_termio(t, from_linux(l)), l);
  return result(call(nr::ioctl, fd, linux_request, &l));
}

// Requests whose argument is a pointer to an int or a record of the same
// layout on both systems go straight through; the kernel checks it.
int pass(int fd, u32 linux_request, unsigned long arg) {
  return result(call(nr::ioctl, fd, linux_request, arg));
}

// The slave's number, after checking that this is a master.
int slave_number(int fd) {
  int n;
  i32 r = call(nr::ioctl, fd, lr::tiocgptn, &n);
  return failed(r) ? fail(r) : n;
}

int unlock_slave(int fd) {
  int unlock = 0;
  return result(call(nr::ioctl, fd, lr::tiocsptlck, &unlock));
}

}  // namespace
}  // namespace host

extern "C" int _ioctl(int fd, int request, ...) {
  __builtin_va_list ap;
  __builtin_va_start(ap, request);
  unsigned long arg = __builtin_va_arg(ap, unsigned long);
  __builtin_va_end(ap);
  void* p = reinterpret_cast<void*>(arg);
  return trace::done(__func__, [&]() -> int {
    switch (static_cast<unsigned>(request)) {
      case TCGETA: return get_termio(fd, p);
      case TCSETA:
      case TCSETAW:
      case TCSETAF: return set_termio(fd, linux_set_request(request, TCSETA), p);
      case TCGETS: return get_termios(fd, p);
      case TCSETS:
      case TCSETSW:
      case TCSETSF: return set_termios(fd, linux_set_request(request, TCSETS), p);
      case TCSBRK: return pass(fd, lr::tcsbrk, arg);
      case TCXONC: return pass(fd, lr::tcxonc, arg);
      case TCFLSH: return pass(fd, lr::tcflsh, arg);
      case TIOCGPGRP: return pass(fd, lr::tiocgpgrp, arg);
      case TIOCSPGRP: return pass(fd, lr::tiocspgrp, arg);
      case TIOCGSID: return pass(fd, lr::tiocgsid, arg);
      case TIOCGWINSZ: return pass(fd, lr::tiocgwinsz, arg);
      case TIOCSWINSZ: return pass(fd, lr::tiocswinsz, arg);
      case FIONREAD: return pass(fd, lr::fionread, arg);
      case FIONBIO: return pass(fd, lr::fionbio, arg);
      case ISPTM: return slave_number(fd);
      case UNLKPT: return unlock_slave(fd);
      default:
        errno = EINVAL;
        return -1;
    }
  }(), fd, trace::Hex{static_cast<trace::u32>(request)}, p);
}
AMBER_WEAK_ALIAS(_ioctl, ioctl);
