// The EFAULT convention around the guarded copy.
#include "kernel/user_copy.h"

#include <errno.h>

namespace host {

bool user_copy(void* dst, const void* src, amber::usize n) {
  if (__host_user_copy(dst, src, n) == 0) return true;
  errno = EFAULT;
  return false;
}

}  // namespace host
