// memcntl: each command is one Linux call; the flag values are the same.
#include <errno.h>
#include <sys/mman.h>

#include "kernel/syscall.h"
#include "support/export.h"

using namespace host;

extern "C" int _memcntl(caddr_t addr, size_t len, int cmd, caddr_t arg,
                        int attr, int mask) {
  u32 a = reinterpret_cast<u32>(arg);
  if (attr != 0 || mask != 0) {  // Linux cannot select pages by attribute
    errno = EINVAL;
    return -1;
  }
  switch (cmd) {
    case MC_SYNC: return result(call(nr::msync, addr, len, a));
    case MC_LOCK: return result(call(nr::mlock, addr, len));
    case MC_UNLOCK: return result(call(nr::munlock, addr, len));
    case MC_ADVISE: return result(call(nr::madvise, addr, len, a));
    case MC_LOCKAS: return result(call(nr::mlockall, a));
    case MC_UNLOCKAS: return result(call(nr::munlockall));
  }
  errno = EINVAL;
  return -1;
}
AMBER_WEAK_ALIAS(_memcntl, memcntl);
