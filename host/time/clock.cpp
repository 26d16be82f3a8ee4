// time: seconds since 1970-01-01 00:00:00 UTC.
#include <time.h>

#include "kernel/syscall.h"
#include "trace/trace.h"

// The kernel stores through `t` itself, so a bad pointer fails with EFAULT
// instead of faulting here.
extern "C" time_t time(time_t* t) {
  return host::trace::done(__func__, time_t{host::result(host::call(host::nr::time, t))}, t);
}
