// Locking pages in memory through the host's memory-control call.
#include <sys/mman.h>

#include "support/export.h"

extern "C" int _mlock(const void* addr, size_t len) {
  return _memcntl(static_cast<caddr_t>(const_cast<void*>(addr)), len, MC_LOCK,
                  nullptr, 0, 0);
}
AMBER_WEAK_ALIAS(_mlock, mlock);
