// Byte transfer on descriptors.
#include "io/descriptor_modes.h"
#include "kernel/syscall.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;

namespace {

constexpr host::i32 linux_eagain = -11;

// A transfer that would block gives 0 in O_NDELAY mode, -1 and EAGAIN in
// O_NONBLOCK mode.
int transferred(int fd, host::i32 r) {
  if (r == linux_eagain && host::modes::would_block_gives_zero(fd)) return 0;
  return result(r);
}

}  // namespace

extern "C" int _read(int fd, void* buf, unsigned n) {
  return trace::done(__func__, transferred(fd, call(nr::read, fd, buf, n)), fd, buf, n);
}
AMBER_WEAK_ALIAS(_read, read);

extern "C" int _write(int fd, const void* buf, unsigned n) {
  i32 r = call(nr::write, fd, buf, n);
  if (r > 0) modes::written(fd);
  return trace::done(__func__, transferred(fd, r), fd, trace::Bytes{buf, n}, n);
}
AMBER_WEAK_ALIAS(_write, write);
