// Signal sets: this system's four words and Linux's 64-bit mask.
#pragma once

#include <signal.h>

#include "signal/linux.h"
#include "signal/numbers.h"

namespace host::sig {

static_assert(sizeof(sigset_t) == 16);

inline bool valid(int s) { return s > 0 && s < NSIG; }

inline bool has(const sigset_t& set, int s) {
  // Signal 1 is bit 0 of word 0; signal 33 gives 32 >> 5 = 1 and 32 & 31 = 0, so bit 0 of word 1.
  return (set.__sigbits[(s - 1) >> 5] >> ((s - 1) & 31)) & 1;
}
inline void add(sigset_t& set, int s) {
  set.__sigbits[(s - 1) >> 5] |= 1ul << ((s - 1) & 31);
}
inline void remove(sigset_t& set, int s) {
  set.__sigbits[(s - 1) >> 5] &= ~(1ul << ((s - 1) & 31));
}

inline linux_mask linux_bit(int s) {
  int l = to_linux(s);
  // A signal that translates to 0 gets no bit, so both mask translations drop it instead of
  // shifting by -1.
  return l ? linux_mask(1) << (l - 1) : 0;
}

linux_mask to_linux(const sigset_t& set);
sigset_t to_system(linux_mask mask);

}  // namespace host::sig
