// The one home of the program's signal dispositions and their kernel side.
#include "signal/state.h"

#include <errno.h>

#include "kernel/syscall.h"
#include "signal/numbers.h"
#include "signal/sets.h"

namespace host::sig {
namespace {

Disposition table[NSIG];
bool loaded[NSIG];
tap_fn taps[NSIG];

constexpr linux_mask segv_bit = linux_mask(1) << (linux_segv - 1);

// The program's hold on SIGSEGV, which the kernel never sees.
struct SegvHold {
  bool held;
  bool pending;  // sent while held
};
SegvHold segv_hold;

// A SIGSEGV sent during the hold, delivered now that it has ended.
void release_segv() {
  if (segv_hold.held || !segv_hold.pending) return;
  segv_hold.pending = false;
  call(nr::tgkill, call(nr::getpid), call(nr::gettid), linux_segv);
}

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
  k.mask = to_linux(d.mask) & ~segv_bit;  // the dispatcher holds it
  if (s == SIGSEGV || taps[s] || is_handler(d.handler)) {
    // One-shot handlers are reset by the dispatcher, so that SIGSEGV keeps
    // the gate and a tapped signal its tap; for the others the kernel
    // resets them at delivery too.
    k.handler = reinterpret_cast<u32>(&__host_signal_dispatch);
    k.flags = linux_flags(d.flags);
    // A signal this system ignores by default but Linux does not stays with
    // the dispatcher, which ignores it once the handler is reset.
    if (s != SIGSEGV && !taps[s] && (d.flags & SA_RESETHAND) && !default_needs_ignore(s))
      k.flags |= lsa::resethand;
    // A fault inside the dispatcher (a guarded copy) must reach it again;
    // the dispatcher blocks SIGSEGV itself around a handler that wants it.
    if (s == SIGSEGV) k.flags |= lsa::nodefer;
    // The host's tap must not make the program's calls fail with EINTR.
    if (taps[s]) k.flags |= lsa::restart;
    k.restorer = reinterpret_cast<u32>(&__host_sigreturn);
  } else {
    const bool ignored = d.handler == SIG_IGN || (d.handler == SIG_DFL && default_needs_ignore(s));
    k.handler = ignored ? linux_ign : linux_dfl;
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

// The kernel's action and the dispatcher's table change together: the
// signal is held in the kernel around the two steps, so one that arrives
// meanwhile waits and meets the new disposition, never a kernel action of
// the new one with the table of the old (which would drop it). SIGSEGV is
// never held; its kernel action is always the dispatcher.
int install(int s, const Disposition& d) {
  int l = to_linux(s);
  if (l == 0) {
    errno = EINVAL;
    return -1;
  }
  kernel_sigaction k = action_for(s, d);
  const bool hold = l != linux_segv;
  linux_mask bit = linux_mask(1) << (l - 1), old = 0;
  if (hold) call(nr::rt_sigprocmask, linux_block, &bit, &old, sizeof bit);
  i32 r = kernel_action(l, &k, nullptr);
  if (!failed(r)) {
    loaded[s] = true;
    table[s] = d;
  }
  if (hold) call(nr::rt_sigprocmask, linux_setmask, &old, nullptr, sizeof old);
  return failed(r) ? fail(r) : 0;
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
  // A hold inherited across exec moves from the kernel to the host.
  linux_mask m = segv_bit, old = 0;
  call(nr::rt_sigprocmask, linux_unblock, &m, &old, sizeof m);
  segv_hold.held = old & segv_bit;
}

int change_mask(int linux_how, const linux_mask* set, linux_mask* old) {
  linux_mask kernel_set = set ? *set & ~segv_bit : 0, previous = 0;
  i32 r = call(nr::rt_sigprocmask, linux_how, set ? &kernel_set : nullptr,
               &previous, sizeof(linux_mask));
  if (failed(r)) return fail(r);
  bool was_held = segv_hold.held;
  if (set) {
    bool in_set = *set & segv_bit;
    if (linux_how == linux_block)
      segv_hold.held = was_held || in_set;
    else if (linux_how == linux_unblock)
      segv_hold.held = was_held && !in_set;
    else
      segv_hold.held = in_set;
  }
  if (old) *old = (previous & ~segv_bit) | (was_held ? segv_bit : 0);
  release_segv();
  return 0;
}

int suspend(linux_mask mask) {
  bool was_held = segv_hold.held;
  segv_hold.held = mask & segv_bit;
  int r;
  if (segv_hold.pending && !segv_hold.held) {
    // The new mask lets the waiting SIGSEGV through: it is the signal.
    release_segv();
    errno = EINTR;
    r = -1;
  } else {
    linux_mask k = mask & ~segv_bit;
    r = result(call(nr::rt_sigsuspend, &k, sizeof k));
  }
  segv_hold.held = was_held;
  release_segv();
  return r;
}

bool segv_held() { return segv_hold.held; }

bool hold_segv(bool held) {
  bool was_held = segv_hold.held;
  segv_hold.held = held;
  release_segv();
  return was_held;
}

void defer_segv() { segv_hold.pending = true; }

void forget_deferred_segv() { segv_hold.pending = false; }

void hold_in_kernel(bool on) {
  if (!segv_hold.held) return;
  linux_mask m = segv_bit;
  call(nr::rt_sigprocmask, on ? linux_block : linux_unblock, &m, nullptr,
       sizeof m);
  if (on && segv_hold.pending) {
    // Kept pending by the kernel now, through the exec.
    segv_hold.pending = false;
    call(nr::tgkill, call(nr::getpid), call(nr::gettid), linux_segv);
  }
}

void defaults_for_exec(bool before) {
  for (int s : ignored_by_default) {
    if (!default_needs_ignore(s) || disposition(s).handler != SIG_DFL) continue;
    kernel_sigaction k{before ? linux_dfl : linux_ign, lsa::restorer,
                       reinterpret_cast<u32>(&__host_sigreturn), 0};
    kernel_action(to_linux(s), &k, nullptr);
  }
}

void ignore_by_default() {
  for (int s : ignored_by_default) {
    if (!default_needs_ignore(s)) continue;
    Disposition& d = disposition(s);
    if (d.handler == SIG_DFL) install(s, d);
  }
}

void reset_after_delivery(int s) {
  table[s].handler = SIG_DFL;
  table[s].flags &= ~(SA_RESETHAND | SA_SIGINFO);
}

}  // namespace host::sig
