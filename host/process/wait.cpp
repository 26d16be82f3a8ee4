// Waiting for children: options and the status word translated, the
// signal numbers in it among them.
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>

#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "signal/linux.h"
#include "signal/numbers.h"
#include "support/export.h"
#include "trace/trace.h"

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

// WNOWAIT: Linux's wait4 refuses it, so the wait goes through waitid and
// the status word is built from what that reports.
namespace wid {
inline constexpr i32 nr = 284;
inline constexpr int all = 0, pid = 1, pgid = 2;
inline constexpr int exited = 4, stopped = 2;
inline constexpr int cld_exited = 1, cld_killed = 2, cld_dumped = 3,
                     cld_trapped = 4, cld_stopped = 5, cld_continued = 6;
}  // namespace wid

i32 wait_keeping(pid_t pid, int options, int* word) {
  int type = pid > 0 ? wid::pid : pid == -1 ? wid::all : wid::pgid;
  int id = pid > 0 ? pid : pid < -1 ? -pid : 0;
  int lo = wid::exited | lw::nowait | (options & WUNTRACED ? wid::stopped : 0) |
           linux_options(options & (WNOHANG | WCONTINUED));
  sig::linux_siginfo info{};
  i32 r = call(wid::nr, type, id, &info, lo, 0);
  if (failed(r)) return r;
  if (info.u.proc.pid == 0) return 0;  // WNOHANG, nothing to report
  int v = info.u.proc.status_or_value;
  switch (info.si_code) {
    case wid::cld_exited: *word = (v & 0xff) << 8; break;
    case wid::cld_killed: *word = v & 0x7f; break;
    case wid::cld_dumped: *word = (v & 0x7f) | 0x80; break;
    case wid::cld_trapped:
    case wid::cld_stopped: *word = ((v & 0xff) << 8) | 0x7f; break;
    default: *word = 0xffff; break;  // continued
  }
  return info.u.proc.pid;
}

// The status goes through a local word and the guarded copy. The pointer
// is tried before the wait, so a bad one fails with EFAULT and leaves the
// child to a later wait rather than reaping it and losing its status.
pid_t wait_for(pid_t pid, int* status, int options) {
  int word = 0;
  if (status && !(user_copy(&word, status, sizeof word) && user_copy(status, &word, sizeof word)))
    return -1;
  i32 r = options & WNOWAIT ? wait_keeping(pid, options, &word)
                            : call(nr::wait4, pid, &word, linux_options(options), 0);
  if (failed(r)) return fail(r);
  if (status && r > 0) {
    word = system_status(word);
    if (!user_copy(status, &word, sizeof word)) return -1;
  }
  return r;
}

}  // namespace
}  // namespace host

extern "C" pid_t _waitpid(pid_t pid, int* status, int options) {
  return trace::done(__func__, [&]() -> pid_t {
    if (options & ~known_options) {
      errno = EINVAL;
      return -1;
    }
    return wait_for(pid, status, options);
  }(), pid, status, options);
}
AMBER_WEAK_ALIAS(_waitpid, waitpid);

extern "C" pid_t _wait(int* status) {
  return trace::done(__func__, wait_for(-1, status, 0), status);
}
AMBER_WEAK_ALIAS(_wait, wait);
