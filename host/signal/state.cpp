// The one home of the program's signal dispositions and their kernel side.
#include "signal/state.h"

#include <errno.h>

#include "kernel/syscall.h"
#include "signal/sets.h"

namespace host::sig {
namespace {

Disposition table[NSIG];
bool loaded[NSIG];
tap_fn taps[NSIG];

u32 linux_flags(int f) {
  u32 l = lsa::siginfo | lsa::restorer;
  if (f & SA_ONSTACK) l |= lsa::onstack;
  if (f & SA_RESTART) l |= lsa::restart;
  if (f & SA_NODEFER) l |= lsa::nodefer;
  if (f & SA_NOCLDWAIT) l |= lsa::nocldwait;
  if (f & SA_NOCLDSTOP) l |= lsa::nocldstop;
  return l;
}

int system_flags(u32 l) {
  return (l & lsa::onstack ? SA_ONSTACK : 0) |
         (l & lsa::restart ? SA_RESTART : 0) |
         (l & lsa::nodefer ? SA_NODEFER : 0) |
         (l & lsa::resethand ? SA_RESETHAND : 0) |
         (l & lsa::nocldwait ? SA_NOCLDWAIT : 0) |
         (l & lsa::nocldstop ? SA_NOCLDSTOP : 0);
}

i32 kernel_action(int linux_sig, const kernel_sigaction* act,
                  kernel_sigaction* old) {
  return call(nr::rt_sigaction, linux_sig, act, old, sizeof(linux_mask));
}

kernel_sigaction action_for(int s, const Disposition& d) {
  kernel_sigaction k{};
  k.mask = to_linux(d.mask);
  if (s == SIGSEGV || taps[s] || is_handler(d.handler)) {
    // One-shot handlers are reset by the dispatcher, so that SIGSEGV keeps
    // the gate and a tapped signal its tap; for the others the kernel
    // resets them at delivery too.
    k.handler = reinterpret_cast<u32>(&__host_signal_dispatch);
    k.flags = linux_flags(d.flags);
    if (s != SIGSEGV && !taps[s] && (d.flags & SA_RESETHAND))
      k.flags |= lsa::resethand;
    // A fault inside the dispatcher (a guarded copy) must reach it again;
    // the dispatcher blocks SIGSEGV itself around a handler that wants it.
    if (s == SIGSEGV) k.flags |= lsa::nodefer;
    // The host's tap must not make the program's calls fail with EINTR.
    if (taps[s]) k.flags |= lsa::restart;
    k.restorer = reinterpret_cast<u32>(&__host_sigreturn);
  } else {
    k.handler = d.handler == SIG_IGN ? linux_ign : linux_dfl;
    k.flags = lsa::restorer | (linux_flags(d.flags) & ~lsa::siginfo);
    k.restorer = reinterpret_cast<u32>(&__host_sigreturn);
  }
  return k;
}

}  // namespace

Disposition& disposition(int s) {
  Disposition& d = table[s];
  if (!loaded[s]) {
    loaded[s] = true;
    kernel_sigaction k{};
    if (s != SIGSEGV && !failed(kernel_action(to_linux(s), nullptr, &k))) {
      if (k.handler == linux_ign) d.handler = SIG_IGN;
      d.flags = system_flags(k.flags);
      d.mask = to_system(k.mask);
    }
  }
  return d;
}

int install(int s, const Disposition& d) {
  int l = to_linux(s);
  if (l == 0) {
    errno = EINVAL;
    return -1;
  }
  kernel_sigaction k = action_for(s, d);
  i32 r = kernel_action(l, &k, nullptr);
  if (failed(r)) return fail(r);
  loaded[s] = true;
  table[s] = d;
  return 0;
}

int set_tap(int s, tap_fn t) {
  taps[s] = t;
  return install(s, disposition(s));
}

tap_fn tap(int s) { return taps[s]; }

void install_segv_dispatcher() {
  kernel_sigaction k = action_for(SIGSEGV, table[SIGSEGV]);
  kernel_action(linux_segv, &k, nullptr);
  loaded[SIGSEGV] = true;
}

int change_mask(int linux_how, const linux_mask* set, linux_mask* old) {
  return result(
      call(nr::rt_sigprocmask, linux_how, set, old, sizeof(linux_mask)));
}

void reset_after_delivery(int s) {
  table[s].handler = SIG_DFL;
  table[s].flags &= ~(SA_RESETHAND | SA_SIGINFO);
}

}  // namespace host::sig
