// Waiting for children: options and the status word translated, the
// signal numbers in it among them.
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>

#include "kernel/syscall.h"
#include "signal/numbers.h"
#include "support/export.h"

using namespace host;

namespace host {
namespace {

namespace lw {  // Linux's options
inline constexpr int nohang = 1, untraced = 2, continued = 8,
                     nowait = 0x01000000;
}

constexpr int known_options = WNOHANG | WUNTRACED | WCONTINUED | WNOWAIT;

int linux_options(int o) {
  return (o & WNOHANG ? lw::nohang : 0) | (o & WUNTRACED ? lw::untraced : 0) |
         (o & WCONTINUED ? lw::continued : 0) | (o & WNOWAIT ? lw::nowait : 0);
}

// A signal this system has no number for (Linux's real-time signals) is
// reported as SIGKILL or SIGSTOP, so that the child never looks as if it
// had exited.
int system_signal(int linux_sig, int otherwise) {
  int s = sig::to_system(linux_sig);
  return s ? s : otherwise;
}

// The layout of the word is the same; only the signal numbers differ.
int system_status(int s) {
  int low = s & 0x7f;
  if (low == 0 || (s & 0xffff) == 0xffff) return s;
  if (low == 0x7f)
    return (s & ~0xff00) | (system_signal((s >> 8) & 0xff, SIGSTOP) << 8);
  return (s & ~0x7f) | system_signal(low, SIGKILL);
}

// The kernel stores into `status` itself, so a bad pointer is its EFAULT
// before any child is reaped; the word is then translated in place.
pid_t wait_for(pid_t pid, int* status, int options) {
  i32 r = call(nr::wait4, pid, status, linux_options(options), 0);
  if (failed(r)) return fail(r);
  if (status && r > 0) *status = system_status(*status);
  return r;
}

}  // namespace
}  // namespace host

extern "C" pid_t _waitpid(pid_t pid, int* status, int options) {
  if (options & ~known_options) {
    errno = EINVAL;
    return -1;
  }
  return wait_for(pid, status, options);
}
AMBER_WEAK_ALIAS(_waitpid, waitpid);

extern "C" pid_t _wait(int* status) { return wait_for(-1, status, 0); }
AMBER_WEAK_ALIAS(_wait, wait);
