// Sending signals, in this system's numbering.
#include <errno.h>
#include <signal.h>

#include "kernel/syscall.h"
#include "signal/numbers.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;

// Translates the signal number before the kernel sees it, and refuses one without a Linux
// counterpart.
extern "C" int _kill(pid_t pid, int sig) {
  return trace::done(__func__, [&]() -> int {
    int l = sig::to_linux(sig);
    // Signal 0 also maps to 0 but must pass.
    if (sig != 0 && l == 0) {
      errno = EINVAL;
      return -1;
    }
    return result(call(nr::kill, pid, l));
  }(), pid, trace::Signal{sig});
}
AMBER_WEAK_ALIAS(_kill, kill);
