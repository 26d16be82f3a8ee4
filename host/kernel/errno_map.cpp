// errno, and failures reported in this system's numbering.
#include <errno.h>

#include "kernel/errno_table.h"
#include "kernel/syscall.h"

extern "C" {
int errno = 0;
}

namespace host {

using errno_table::linux_max;
using errno_table::table;

int system_errno(int linux_errno) {
  if (linux_errno > 0 && linux_errno <= linux_max &&
      table.to_system[linux_errno] != 0)
    return table.to_system[linux_errno];
  return EINVAL;  // an unknown kernel error still reports a failure
}

i32 fail(i32 raw) {
  errno = system_errno(-raw);
  return -1;
}

}  // namespace host
