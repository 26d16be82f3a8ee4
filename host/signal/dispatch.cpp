// The dispatcher: the one kernel handler of every caught signal. SIGSEGV is
// first offered to the kernel gate and to the guarded copy; then the
// program's handler runs with this system's signal number.
#include "gate/gate.h"
#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "signal/numbers.h"
#include "signal/sets.h"
#include "signal/state.h"

namespace host::sig {
namespace {

constexpr int cld_exited = 1, sigchld = 17;

siginfo_t system_info(int s, const linux_siginfo& l) {
  siginfo_t si{};
  si.si_signo = s;
  si.si_code = l.si_code;
  si.si_errno = l.si_errno ? system_errno(l.si_errno) : 0;
  switch (s) {
    case SIGSEGV:
    case SIGBUS:
    case SIGILL:
    case SIGFPE:
      si.si_addr = l.u.addr;
      break;
    default:
      si.si_pid = l.u.proc.pid;
      si.si_uid = l.u.proc.uid;
      si.si_status = l.u.proc.status_or_value;
      si.si_value.sival_int = l.u.proc.status_or_value;
      // A child's status is an exit code or, for the other codes (killed,
      // dumped, trapped, stopped, continued), a signal.
      if (l.si_signo == sigchld && l.si_code > cld_exited)
        si.si_status = to_system(l.u.proc.status_or_value);
      break;
  }
  return si;
}

bool from_fault(const linux_siginfo& info) { return info.si_code > 0; }

// A SIGSEGV the program does not handle: the default action, by the kernel.
void default_segv() {
  kernel_sigaction k{linux_dfl, lsa::restorer,
                     reinterpret_cast<u32>(&__host_sigreturn), 0};
  call(nr::rt_sigaction, linux_segv, &k, nullptr, sizeof(linux_mask));
  // Pending while the handler runs; delivered, fatally, on return.
  call(nr::tgkill, call(nr::getpid), call(nr::gettid), linux_segv);
}

}  // namespace

extern "C" void __host_signal_dispatch(int l, linux_siginfo* info,
                                       void* context) {
  auto* uc = static_cast<linux_ucontext*>(context);
  if (l == linux_segv) {
    if (gate::serve(uc->mc)) return;
    auto eip = reinterpret_cast<const char*>(uc->mc.eip);
    if (eip >= __host_user_copy_begin && eip < __host_user_copy_end &&
        from_fault(*info)) {
      uc->mc.eip = reinterpret_cast<u32>(__host_user_copy_fault);
      return;
    }
    if (segv_held()) {
      // A fault cannot wait: the kernel's answer to a held SIGSEGV is the
      // default action. A sent one waits for the hold to end.
      if (from_fault(*info))
        default_segv();
      else
        defer_segv();
      return;
    }
  }
  int s = to_system(l);
  if (s == 0) return;  // no number for it here: nothing to call
  if (tap_fn t = tap(s)) t(uc->mc.eip);
  Disposition& d = disposition(s);
  void (*handler)(int) = d.handler;
  int flags = d.flags;
  if (!is_handler(handler)) {
    if (tap(s)) return;  // the host's own use of the signal
    if (s == SIGSEGV && (handler == SIG_DFL || from_fault(*info)))
      default_segv();
    return;
  }
  if (flags & SA_RESETHAND) reset_after_delivery(s);
  // The kernel holds the rest of the handler's mask; SIGSEGV is held here,
  // for the handler's run.
  bool hold = (s == SIGSEGV && !(flags & SA_NODEFER)) ||
              has(d.mask, SIGSEGV);
  bool was_held = hold_segv(segv_held() || hold);
  if (flags & SA_SIGINFO) {
    siginfo_t si = system_info(s, *info);
    using info_handler = void (*)(int, siginfo_t*, void*);
    reinterpret_cast<info_handler>(reinterpret_cast<void*>(handler))(s, &si,
                                                                   uc);
  } else {
    handler(s);
  }
  hold_segv(was_held);
}

}  // namespace host::sig
