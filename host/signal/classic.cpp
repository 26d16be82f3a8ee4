// The traditional signal calls: signal (a one-shot handler, reset to the
// default on delivery), sigset, sighold, sigrelse, sigignore, sigpause.
#include <errno.h>

#include "kernel/syscall.h"
#include "signal/sets.h"
#include "signal/state.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;
using namespace host::sig;

namespace host::sig {
namespace {

using handler_t = void (*)(int);

bool settable(int s) {
  if (valid(s) && s != SIGKILL && s != SIGSTOP) return true;
  errno = EINVAL;
  return false;
}

int mask_one(int linux_how, int s) {
  linux_mask m = linux_bit(s);
  return change_mask(linux_how, &m, nullptr);
}

bool held(int s) {
  linux_mask m = 0;
  change_mask(linux_block, nullptr, &m);
  return m & linux_bit(s);
}

}  // namespace
}  // namespace host::sig

extern "C" handler_t signal(int s, handler_t handler) {
  return trace::done(__func__, [&]() -> handler_t {
    if (!settable(s)) return SIG_ERR;
    if (handler == SIG_HOLD) {  // a disposition of sigset only
      errno = EINVAL;
      return SIG_ERR;
    }
    handler_t previous = disposition(s).handler;
    Disposition d{handler, SA_RESETHAND | SA_NODEFER, {}};
    if (install(s, d) < 0) return SIG_ERR;
    return previous;
  }(), trace::Signal{s}, handler);
}

// A handler that stays installed and runs with the signal held; SIG_HOLD
// holds the signal and keeps the handler. The result is SIG_HOLD when the
// signal was held before.
extern "C" handler_t _sigset(int s, handler_t handler) {
  return trace::done(__func__, [&]() -> handler_t {
    if (!settable(s)) return SIG_ERR;
    bool was_held = held(s);
    handler_t previous = disposition(s).handler;
    if (handler == SIG_HOLD) {
      if (mask_one(linux_block, s) < 0) return SIG_ERR;
    } else {
      Disposition d{handler, 0, {}};
      if (install(s, d) < 0 || mask_one(linux_unblock, s) < 0) return SIG_ERR;
    }
    return was_held ? SIG_HOLD : previous;
  }(), trace::Signal{s}, handler);
}
AMBER_WEAK_ALIAS(_sigset, sigset);

extern "C" int _sighold(int s) {
  return trace::done(__func__, [&]() -> int {
    if (!settable(s)) return -1;
    return mask_one(linux_block, s);
  }(), trace::Signal{s});
}
AMBER_WEAK_ALIAS(_sighold, sighold);

extern "C" int _sigrelse(int s) {
  return trace::done(__func__, [&]() -> int {
    if (!settable(s)) return -1;
    return mask_one(linux_unblock, s);
  }(), trace::Signal{s});
}
AMBER_WEAK_ALIAS(_sigrelse, sigrelse);

extern "C" int _sigignore(int s) {
  return trace::done(__func__, [&]() -> int {
    if (!settable(s)) return -1;
    return install(s, Disposition{SIG_IGN, 0, {}});
  }(), trace::Signal{s});
}
AMBER_WEAK_ALIAS(_sigignore, sigignore);

// Releases the signal and waits for a signal, in one step.
extern "C" int _sigpause(int s) {
  return trace::done(__func__, [&]() -> int {
    if (!settable(s)) return -1;
    linux_mask m = 0;
    if (change_mask(linux_block, nullptr, &m) < 0) return -1;
    return suspend(m & ~linux_bit(s));
  }(), trace::Signal{s});
}
AMBER_WEAK_ALIAS(_sigpause, sigpause);
