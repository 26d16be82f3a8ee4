// The program's signal dispositions, kept by the host. The kernel sees the
// host's dispatcher for every caught signal (and always for SIGSEGV, which
// also serves the kernel gate); the dispatcher calls the program's handler
// with this system's numbers.
#pragma once

#include <signal.h>

#include "signal/linux.h"

namespace host::sig {

struct Disposition {
  void (*handler)(int);  // SIG_DFL, SIG_IGN or the program's function
  int flags;             // this system's sa_flags
  sigset_t mask;
};

// The program's disposition of a valid signal, read from the kernel on first
// use so that ignored signals inherited across exec are seen.
Disposition& disposition(int s);

// Records `d` and installs the matching kernel action. -1 with errno set
// when the kernel refuses it (SIGKILL, SIGSTOP).
int install(int s, const Disposition& d);

// The kernel action that keeps the dispatcher on SIGSEGV.
void install_segv_dispatcher();

// Blocks, unblocks or replaces Linux's mask; the old mask when asked.
// SIGSEGV is never blocked in the kernel: a fault with it blocked kills the
// process before the dispatcher can serve the gate or a guarded copy. The
// program's hold on it is kept by the host instead and shows in the masks
// reported here; a SIGSEGV sent while it is held waits for the hold to end.
int change_mask(int linux_how, const linux_mask* set, linux_mask* old);

// Waits for a signal with `mask` as the program's mask (sigsuspend).
int suspend(linux_mask mask);

// The program's hold on SIGSEGV. hold_segv sets it and returns the
// previous one; ending the hold delivers a SIGSEGV kept by defer_segv.
bool segv_held();
bool hold_segv(bool held);
void defer_segv();

// The child of a fork has no signal pending: a SIGSEGV the parent keeps
// back is not the child's.
void forget_deferred_segv();

// Across exec the kernel carries the hold (and a SIGSEGV kept back) to the
// new program's host; after a failed exec the hold comes back here.
void hold_in_kernel(bool on);

// Signals this system ignores by default and Linux does not: the kernel's
// SIG_IGN while the program leaves them at SIG_DFL (from start-up on), and
// SIG_DFL again around an exec (before: true; after a failed one: false).
void ignore_by_default();
void defaults_for_exec(bool before);

// What the kernel did at delivery of a one-shot handler: back to default.
void reset_after_delivery(int s);

// A host-internal tap on a signal (the profiling clock): it sees the
// interrupted EIP at every delivery, before and whatever the program's
// disposition; the signal then only goes on to a program handler. Null
// removes the tap.
using tap_fn = void (*)(u32 eip);
int set_tap(int s, tap_fn tap);
tap_fn tap(int s);

inline bool is_handler(void (*h)(int)) {
  return h != SIG_DFL && h != SIG_IGN && h != SIG_HOLD;
}

extern "C" void __host_signal_dispatch(int linux_sig, linux_siginfo* info,
                                       void* context)
    __attribute__((visibility("hidden")));
extern "C" void __host_sigreturn() __attribute__((visibility("hidden")));

}  // namespace host::sig
