// Path-taking file calls. Every path goes through the system root.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fs/open_flags.h"
#include "io/descriptor_modes.h"
#include "kernel/syscall.h"
#include "root/root.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;
using root::Path;

extern "C" int _open(const char* path, int flags, ...) {
  mode_t mode = 0;
  // The third argument is read only with O_CREAT, since callers may leave it out otherwise; mode
  // is then 0.
  if (flags & O_CREAT) {
    __builtin_va_list ap;
    __builtin_va_start(ap, flags);
    mode = __builtin_va_arg(ap, mode_t);
    __builtin_va_end(ap);
  }
  Path p(path);
  i32 fd = call(nr::open, p.get(), flags::to_linux(flags), mode);
  if (failed(fd)) {
    fd = fail(fd);
  } else {
    // The descriptor is recorded with the caller's own flags, not the Linux translation passed to
    // the kernel.
    modes::opened(fd, flags);
  }
  // The mode is shown only where it is an argument.
  if (flags & O_CREAT)
    return trace::done(__func__, int{fd}, trace::Path{path}, trace::OpenFlags{flags},
                       trace::Octal{static_cast<trace::u32>(mode)});
  return trace::done(__func__, int{fd}, trace::Path{path}, trace::OpenFlags{flags});
}
AMBER_WEAK_ALIAS(_open, open);

extern "C" int _creat(const char* path, mode_t mode) {
  // The lambda runs before trace::done is entered, so the early return on failure is traced like a
  // success, with its final value.
  return trace::done(__func__, [&]() -> int {
    Path p(path);
    i32 fd = call(nr::creat, p.get(), mode);
    if (failed(fd)) return fail(fd);
    // creat takes no flags and opens for writing only, so O_WRONLY is what gets recorded.
    modes::opened(fd, O_WRONLY);
    return fd;
  }(), trace::Path{path}, trace::Octal{static_cast<trace::u32>(mode)});
}
AMBER_WEAK_ALIAS(_creat, creat);

extern "C" int _unlink(const char* path) {
  Path p(path);
  // The kernel gets the path as mapped through the system root, while the trace shows the one the
  // caller passed.
  return trace::done(__func__, result(call(nr::unlink, p.get())), trace::Path{path});
}
AMBER_WEAK_ALIAS(_unlink, unlink);

extern "C" int _access(const char* path, int mode) {
  Path p(path);
  return trace::done(__func__, result(call(nr::access, p.get(), mode)), trace::Path{path}, mode);
}
AMBER_WEAK_ALIAS(_access, access);

extern "C" int _chdir(const char* path) {
  Path p(path);
  return trace::done(__func__, result(call(nr::chdir, p.get())), trace::Path{path});
}
AMBER_WEAK_ALIAS(_chdir, chdir);

extern "C" int _mkdir(const char* path, mode_t mode) {
  Path p(path);
  return trace::done(__func__, result(call(nr::mkdir, p.get(), mode)), trace::Path{path},
                     trace::Octal{static_cast<trace::u32>(mode)});
}
AMBER_WEAK_ALIAS(_mkdir, mkdir);

extern "C" int _chmod(const char* path, mode_t mode) {
  Path p(path);
  return result(call(nr::chmod, p.get(), mode));
}
AMBER_WEAK_ALIAS(_chmod, chmod);

extern "C" int _fchmod(int fd, mode_t mode) {
  return result(call(nr::fchmod, fd, mode));
}
AMBER_WEAK_ALIAS(_fchmod, fchmod);

extern "C" mode_t _umask(mode_t mask) {
  // Only the nine permission bits are passed on: 01022 becomes 022. umask cannot fail and returns
  // the previous mask, so the value is not checked for an error.
  return static_cast<mode_t>(call(nr::umask, mask & 0777));
}
AMBER_WEAK_ALIAS(_umask, umask);

// With a null buffer, a buffer of `size` bytes is allocated for the caller.
extern "C" char* _getcwd(char* buf, size_t size) {
  return trace::done(__func__, [&]() -> char* {
    // A zero size is refused even with a null buffer, before anything is allocated.
    if (size == 0) {
      errno = EINVAL;
      return nullptr;
    }
    // Stays null when the caller supplied the buffer, so the free on the failure path releases
    // only memory allocated here.
    char* own = nullptr;
    if (!buf && !(buf = own = static_cast<char*>(malloc(size)))) {
      errno = ENOMEM;
      return nullptr;
    }
    i32 r = call(nr::getcwd, buf, size);
    if (failed(r)) {
      fail(r);
      free(own);
      return nullptr;
    }
    // The kernel's return value is a length, so it serves only as the error check; a buffer
    // allocated here now belongs to the caller.
    return buf;
  }(), buf, size);
}
AMBER_WEAK_ALIAS(_getcwd, getcwd);
