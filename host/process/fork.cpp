// Process creation.
#include <unistd.h>

#include "kernel/syscall.h"
#include "signal/state.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;

// Forks through the kernel; only the child, which sees 0, forgets a deferred SIGSEGV inherited
// from its parent.
extern "C" pid_t _fork() {
  i32 r = call(nr::fork);
  if (r == 0) sig::forget_deferred_segv();
  return trace::done(__func__, result(r));
}
AMBER_WEAK_ALIAS(_fork, fork);
