// Process privileges: requests forwarded to the host's privilege call, the
// privilege words taken in place from the caller's argument list.
#include <errno.h>
#include <priv.h>
#include <sys/hostcalls.h>

#include "support/export.h"
#include "support/types.h"

// On i386 a variable argument list is a pointer to the arguments as the
// caller pushed them: consecutive words.
static_assert(amber::is_pointer<__builtin_va_list>);

namespace {

// Each function's last result: once the host has answered 0, later
// requests through that function are skipped.
int procprivl_result = 1;
int procprivc_result = 1;
// procprivc's capability: -1 until the host's security system is asked.
int capability = -1;

bool known_command(int cmd) { return cmd == 0 || cmd == 1 || cmd == 2 || cmd == 4; }

// Hands the words before the terminating 0 to the host.
int forward(int cmd, __builtin_va_list args, int& result) {
  int* words = reinterpret_cast<int*>(args);
  int count = 0;
  while (__builtin_va_arg(args, int) != 0) ++count;
  result = _procpriv(cmd, words, count);
  return result;
}

}  // namespace

extern "C" int _procprivl(int cmd, ...) {
  if (!known_command(cmd)) {
    errno = EINVAL;
    return -1;
  }
  if (procprivl_result == 0) return 0;
  __builtin_va_list args;
  __builtin_va_start(args, cmd);
  int result = forward(cmd, args, procprivl_result);
  __builtin_va_end(args);
  return result;
}
AMBER_WEAK_ALIAS(_procprivl, procprivl);

extern "C" int _procprivc(int cmd, ...) {
  if (!known_command(cmd)) {
    errno = EINVAL;
    return -1;
  }
  if (capability < 0) {
    // A host without a security system leaves the word 0: no capability.
    // Its failure is no failure of this call, so errno is kept.
    const int saved = errno;
    int word = 0;
    if (_secsys(4, &word) != 0) errno = saved;
    capability = word & 4;
  }
  if (procprivc_result == 0 || capability == 0) return 0;
  __builtin_va_list args;
  __builtin_va_start(args, cmd);
  int result = forward(cmd, args, procprivc_result);
  __builtin_va_end(args);
  return result;
}
AMBER_WEAK_ALIAS(_procprivc, procprivc);
