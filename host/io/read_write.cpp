// Byte transfer on descriptors.
#include "kernel/syscall.h"
#include "support/export.h"

using namespace host;

extern "C" int _read(int fd, void* buf, unsigned n) {
  return result(call(nr::read, fd, buf, n));
}
AMBER_WEAK_ALIAS(_read, read);

extern "C" int _write(int fd, const void* buf, unsigned n) {
  return result(call(nr::write, fd, buf, n));
}
AMBER_WEAK_ALIAS(_write, write);
