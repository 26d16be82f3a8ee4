// Signal sets: translation to and from Linux's mask, and the exported set
// functions.
#include "signal/sets.h"

#include <errno.h>

#include "kernel/user_copy.h"
#include "support/export.h"

namespace host::sig {

linux_mask to_linux(const sigset_t& set) {
  linux_mask m = 0;
  for (int s = 1; s < NSIG; ++s)
    if (has(set, s)) m |= linux_bit(s);
  return m;
}

sigset_t to_system(linux_mask mask) {
  sigset_t set{};
  for (int s = 1; s < NSIG; ++s)
    if (mask & linux_bit(s)) add(set, s);
  return set;
}

namespace {

int invalid() {
  errno = EINVAL;
  return -1;
}

}  // namespace
}  // namespace host::sig

using namespace host::sig;

// Each works on a copy, so that a bad pointer is EFAULT, not a crash.
extern "C" int _sigemptyset(sigset_t* set) {
  sigset_t s{};
  return host::user_copy(set, &s, sizeof s) ? 0 : -1;
}
AMBER_WEAK_ALIAS(_sigemptyset, sigemptyset);

// Every valid signal; the unused high words stay clear.
extern "C" int _sigfillset(sigset_t* set) {
  sigset_t s{};
  for (int n = 1; n < NSIG; ++n) add(s, n);
  return host::user_copy(set, &s, sizeof s) ? 0 : -1;
}
AMBER_WEAK_ALIAS(_sigfillset, sigfillset);

extern "C" int _sigaddset(sigset_t* set, int n) {
  sigset_t s;
  if (!valid(n)) return invalid();
  if (!host::user_copy(&s, set, sizeof s)) return -1;
  add(s, n);
  return host::user_copy(set, &s, sizeof s) ? 0 : -1;
}
AMBER_WEAK_ALIAS(_sigaddset, sigaddset);

extern "C" int _sigdelset(sigset_t* set, int n) {
  sigset_t s;
  if (!valid(n)) return invalid();
  if (!host::user_copy(&s, set, sizeof s)) return -1;
  remove(s, n);
  return host::user_copy(set, &s, sizeof s) ? 0 : -1;
}
AMBER_WEAK_ALIAS(_sigdelset, sigdelset);

extern "C" int _sigismember(const sigset_t* set, int n) {
  sigset_t s;
  if (!valid(n)) return invalid();
  if (!host::user_copy(&s, set, sizeof s)) return -1;
  return has(s, n);
}
AMBER_WEAK_ALIAS(_sigismember, sigismember);
