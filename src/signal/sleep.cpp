// sleep: waits for SIGALRM with the signal blocked until the wait starts,
// so that an alarm firing early is not lost, and leaves an alarm the caller
// had set as it was, shortened by the time slept. The wait always ends in
// an interrupted suspend, so errno is put back as the caller had it.
#include <errno.h>
#include <signal.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "support/export.h"

namespace {

using handler_t = void (*)(int);

void nothing(int) {}

// Which signal calls to use: the POSIX ones where the system names itself,
// else the older ones.
enum class Interface { undecided, classic, posix };
Interface ver = Interface::undecided;

// The caller's SIGALRM disposition while sleep has its own installed.
class AlarmDisposition {
 public:
  explicit AlarmDisposition(Interface ver) : ver_(ver) {
    if (ver_ == Interface::classic) {
      previous_handler_ = _sigset(SIGALRM, nothing);
    } else {
      struct sigaction act {};
      act.sa_handler = nothing;
      _sigemptyset(&act.sa_mask);
      _sigaction(SIGALRM, &act, &previous_);
    }
  }
  // Whether the caller held the signal (the older calls report a hold in
  // place of the handler).
  bool held() const { return ver_ == Interface::classic && previous_handler_ == SIG_HOLD; }
  // Whether the caller's alarm would interrupt a wait: not when ignored.
  bool interrupts() const {
    handler_t h = ver_ == Interface::classic ? previous_handler_ : previous_.sa_handler;
    return h != SIG_IGN;
  }
  void restore() {
    if (restored_) return;
    restored_ = true;
    if (ver_ == Interface::classic)
      _sigset(SIGALRM, previous_handler_);
    else
      _sigaction(SIGALRM, &previous_, nullptr);
  }

 private:
  Interface ver_;
  bool restored_ = false;
  handler_t previous_handler_ = SIG_DFL;
  struct sigaction previous_ {};
};

// Waits up to n seconds for a signal; the seconds left when another signal
// ended the wait early. The hold on SIGALRM ends with the wait unless the
// caller held it.
unsigned wait_for_alarm(Interface ver, unsigned n, bool held) {
  if (ver == Interface::classic) {
    _sighold(SIGALRM);
    _alarm(n);
    _sigpause(SIGALRM);
    unsigned left = _alarm(0);
    if (!held) _sigrelse(SIGALRM);
    return left;
  }
  sigset_t alarm_only, old;
  _sigemptyset(&alarm_only);
  _sigaddset(&alarm_only, SIGALRM);
  _sigprocmask(SIG_BLOCK, &alarm_only, &old);
  _alarm(n);
  sigset_t during = old;
  _sigdelset(&during, SIGALRM);
  _sigsuspend(&during);
  unsigned left = _alarm(0);
  if (!_sigismember(&old, SIGALRM)) _sigprocmask(SIG_UNBLOCK, &alarm_only, nullptr);
  return left;
}

}  // namespace

extern "C" unsigned _sleep(unsigned seconds) {
  if (seconds == 0) return 0;
  const int saved_errno = errno;
  if (ver == Interface::undecided) {
    struct utsname name;
    ver = _uname(&name) > 0 ? Interface::posix : Interface::classic;
  }
  unsigned prev = _alarm(0);
  AlarmDisposition disposition(ver);
  unsigned n = seconds, extra = 0;
  bool cut = prev != 0 && prev <= seconds;
  if (cut) {
    // The caller's alarm comes first: sleep until it and let its handler
    // run (an ignored alarm still ends the sleep through ours).
    n = prev;
    extra = seconds - prev;
    if (disposition.interrupts()) disposition.restore();
  }
  unsigned left = wait_for_alarm(ver, n, disposition.held());
  disposition.restore();
  if (prev > seconds)
    _alarm(prev - seconds + left);
  else if (cut && left != 0)
    _alarm(left);
  errno = saved_errno;
  return left + extra;
}
AMBER_WEAK_ALIAS(_sleep, sleep);
