// fcntl: descriptor and status flags, duplication and record locks, each
// command translated to Linux's; commands without a counterpart fail with
// EINVAL before reaching the kernel, whose numbers mean other things.
#include <errno.h>
#include <fcntl.h>

#include "fs/open_flags.h"
#include "io/descriptor_modes.h"
#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;

namespace host {
namespace {

// The kernel's record is 16 bytes, with l_pid at offset 12 rather than 16, so a caller's lock
// record cannot be handed over as it is.
static_assert(sizeof(struct flock) == 36);
static_assert(__builtin_offsetof(struct flock, l_start) == 4);
static_assert(__builtin_offsetof(struct flock, l_pid) == 16);

namespace linux_fcntl {
inline constexpr int getlk = 5, setlk = 6, setlkw = 7;
inline constexpr short rdlck = 0, wrlck = 1, unlck = 2;
}  // namespace linux_fcntl

struct linux_flock {
  short l_type;
  short l_whence;
  long l_start;
  long l_len;
  int l_pid;
};
static_assert(sizeof(linux_flock) == 16);

// Lock types 1, 2, 3 are Linux's 0, 1, 2.
constexpr short linux_lock_type(short t) { return t - 1; }
constexpr short system_lock_type(short t) { return t + 1; }
static_assert(linux_lock_type(F_RDLCK) == linux_fcntl::rdlck &&
              linux_lock_type(F_WRLCK) == linux_fcntl::wrlck &&
              linux_lock_type(F_UNLCK) == linux_fcntl::unlck);

// Copies the caller's record in, rebuilds it in Linux's layout and makes the call; a bad pointer
// gives -1 from user_copy instead of a fault in the host.
int lock(int fd, int linux_cmd, void* arg) {
  struct flock fl;
  if (!user_copy(&fl, arg, sizeof fl)) return -1;
  // The range check must precede the shift by one: type 3 becomes 2, but a type of 0 would reach
  // the kernel as -1.
  if (fl.l_type < F_RDLCK || fl.l_type > F_UNLCK || fl.l_whence < 0 ||
      fl.l_whence > 2) {
    errno = EINVAL;
    return -1;
  }
  linux_flock l{linux_lock_type(fl.l_type), fl.l_whence, fl.l_start,
                fl.l_len, 0};
  i32 r = call(nr::fcntl, fd, linux_cmd, &l);
  if (failed(r)) return fail(r);
  // Only a query writes back. With no conflicting lock the kernel sets type 2, returned as 3, and
  // l_pid keeps the 0 set above. The bytes of fl not assigned here go back as they came in.
  if (linux_cmd == linux_fcntl::getlk) {
    fl.l_type = system_lock_type(l.l_type);
    fl.l_whence = l.l_whence;
    fl.l_start = l.l_start;
    fl.l_len = l.l_len;
    fl.l_sysid = 0;
    fl.l_pid = l.l_pid;
    if (!user_copy(arg, &fl, sizeof fl)) return -1;
  }
  return r;
}

}  // namespace
}  // namespace host

extern "C" int _fcntl(int fd, int cmd, ...) {
  __builtin_va_list ap;
  __builtin_va_start(ap, cmd);
  unsigned long arg = __builtin_va_arg(ap, unsigned long);
  __builtin_va_end(ap);
  return trace::done(__func__, [&]() -> int {
    switch (cmd) {
      case F_DUPFD: {
        i32 r = call(nr::fcntl, fd, cmd, arg);
        if (failed(r)) return fail(r);
        // The new descriptor takes over the source's record, replacing whatever its number held
        // before.
        modes::duplicated(fd, r);
        return r;
      }
      case F_GETFD:
      case F_SETFD:
        return result(call(nr::fcntl, fd, cmd, arg));
      case F_GETFL: {
        i32 r = call(nr::fcntl, fd, F_GETFL, 0);
        // Translation comes first because reported() works on this system's bits: a descriptor set
        // with O_NDELAY alone comes back from the kernel as O_NONBLOCK and leaves here as
        // O_NDELAY.
        return failed(r) ? fail(r) : modes::reported(fd, flags::to_system(r));
      }
      case F_SETFL: {
        i32 r = call(nr::fcntl, fd, F_SETFL, flags::to_linux(arg));
        if (failed(r)) return fail(r);
        // Recorded only once the kernel has accepted the change, and from the untranslated flags,
        // since the translated ones no longer tell the paired flags apart.
        modes::set_by_fcntl(fd, int(arg));
        return r;
      }
      case F_SETLK:
        return lock(fd, linux_fcntl::setlk, reinterpret_cast<void*>(arg));
      case F_SETLKW:
        return lock(fd, linux_fcntl::setlkw, reinterpret_cast<void*>(arg));
      case F_GETLK:
        return lock(fd, linux_fcntl::getlk, reinterpret_cast<void*>(arg));
      default:
        errno = EINVAL;
        return -1;
    }
  }(), fd, trace::FcntlCommand{cmd}, trace::Hex{static_cast<trace::u32>(arg)});
}
AMBER_WEAK_ALIAS(_fcntl, fcntl);
