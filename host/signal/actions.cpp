// The POSIX signal calls: sigaction, sigprocmask, sigsuspend.
#include <errno.h>

#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "signal/sets.h"
#include "signal/state.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;
using namespace host::sig;

namespace host::sig {
namespace {

// Carries the POSIX signal calls over to the host's own disposition table and Linux's masks.
// Caller structures are copied in through the guarded copy, checked and translated, then handed to
// install, change_mask or suspend; old values are translated back and copied out last.
constexpr int known_flags = SA_ONSTACK | SA_RESETHAND | SA_RESTART |
                            SA_SIGINFO | SA_NODEFER | SA_NOCLDWAIT |
                            SA_NOCLDSTOP;

int invalid() {
  errno = EINVAL;
  return -1;
}

struct sigaction to_record(const Disposition& d) {
  struct sigaction a{};
  a.sa_handler = d.handler;
  a.sa_flags = d.flags;
  a.sa_mask = d.mask;
  return a;
}

}  // namespace
}  // namespace host::sig

extern "C" int _sigaction(int s, const struct sigaction* act,
                          struct sigaction* old) {
  return trace::done(__func__, [&]() -> int {
    if (!valid(s)) return invalid();
    struct sigaction a;
    if (act && !user_copy(&a, act, sizeof a)) return -1;
    // Captured before install replaces the disposition. As old is written only at the end, act and
    // old may be the same object.
    struct sigaction previous = to_record(disposition(s));
    if (act) {
      // SIG_HOLD is a disposition of sigset only.
      if (s == SIGKILL || s == SIGSTOP || a.sa_handler == SIG_HOLD)
        return invalid();
      // Flag bits outside known_flags are dropped silently rather than refused.
      Disposition d{a.sa_handler, a.sa_flags & known_flags, a.sa_mask};
      if (int r = install(s, d); r < 0) return r;
    }
    if (old && !user_copy(old, &previous, sizeof previous)) return -1;
    return 0;
  }(), trace::Signal{s}, act, old);
}
AMBER_WEAK_ALIAS(_sigaction, sigaction);

extern "C" int _sigprocmask(int how, const sigset_t* set, sigset_t* old) {
  return trace::done(__func__, [&]() -> int {
    linux_mask m = 0, previous = 0;
    // Without a set, how is never examined and the null mask below leaves the signal mask
    // unchanged, so the call merely reports it.
    int linux_how = linux_block;
    if (set) {
      sigset_t s;
      if (!user_copy(&s, set, sizeof s)) return -1;
      switch (how) {
        case SIG_BLOCK: linux_how = linux_block; break;
        case SIG_UNBLOCK: linux_how = linux_unblock; break;
        case SIG_SETMASK: linux_how = linux_setmask; break;
        default: return invalid();
      }
      m = to_linux(s);
    }
    if (change_mask(linux_how, set ? &m : nullptr, &previous) < 0) return -1;
    if (old) {
      // The previous mask comes back in Linux's bit order and needs translating before the program
      // sees it.
      sigset_t o = to_system(previous);
      if (!user_copy(old, &o, sizeof o)) return -1;
    }
    return 0;
  }(), how, set, old);
}
AMBER_WEAK_ALIAS(_sigprocmask, sigprocmask);

extern "C" int _sigsuspend(const sigset_t* set) {
  return trace::done(__func__, [&]() -> int {
    sigset_t s;
    if (!user_copy(&s, set, sizeof s)) return -1;
    return suspend(to_linux(s));
  }(), set);
}
AMBER_WEAK_ALIAS(_sigsuspend, sigsuspend);
