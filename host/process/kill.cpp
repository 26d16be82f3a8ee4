// Sending signals, in this system's numbering.
#include <errno.h>
#include <signal.h>

#include "kernel/syscall.h"
#include "signal/numbers.h"
#include "support/export.h"

using namespace host;

extern "C" int _kill(pid_t pid, int sig) {
  int l = sig::to_linux(sig);
  if (sig != 0 && l == 0) {
    errno = EINVAL;
    return -1;
  }
  return result(call(nr::kill, pid, l));
}
AMBER_WEAK_ALIAS(_kill, kill);
