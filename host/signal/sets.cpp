// Signal sets: translation to and from Linux's mask, and the exported set
// functions.
#include "signal/sets.h"

#include <errno.h>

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

extern "C" int _sigemptyset(sigset_t* set) {
  *set = {};
  return 0;
}
AMBER_WEAK_ALIAS(_sigemptyset, sigemptyset);

// Every valid signal; the unused high words stay clear.
extern "C" int _sigfillset(sigset_t* set) {
  *set = {};
  for (int s = 1; s < NSIG; ++s) add(*set, s);
  return 0;
}
AMBER_WEAK_ALIAS(_sigfillset, sigfillset);

extern "C" int _sigaddset(sigset_t* set, int s) {
  if (!valid(s)) return invalid();
  add(*set, s);
  return 0;
}
AMBER_WEAK_ALIAS(_sigaddset, sigaddset);

extern "C" int _sigdelset(sigset_t* set, int s) {
  if (!valid(s)) return invalid();
  remove(*set, s);
  return 0;
}
AMBER_WEAK_ALIAS(_sigdelset, sigdelset);

extern "C" int _sigismember(const sigset_t* set, int s) {
  if (!valid(s)) return invalid();
  return has(*set, s);
}
AMBER_WEAK_ALIAS(_sigismember, sigismember);
