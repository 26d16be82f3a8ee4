// Direct Linux i386 system calls for the coverage runtime. It runs inside
// the fork server and under every instrumented function, so it goes to the
// kernel itself instead of through the host runtime it measures.
#pragma once

#include "support/types.h"

namespace fz {

enum class call : long {
  exit = 1,
  fork = 2,
  read = 3,
  write = 4,
  close = 6,
  wait4 = 114,
  ipc = 117,
};

inline long sys(call n, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0) {
  long r;
  __asm__ volatile("int $0x80"
                   : "=a"(r)
                   : "a"(static_cast<long>(n)), "b"(a), "c"(b), "d"(c), "S"(d), "D"(e)
                   : "memory");
  return r;
}

// A result in [-4095, -1] is a negated Linux error number.
inline bool failed(long r) { return r < 0 && r > -4096; }

// The multiplexed System V IPC call: attach segment `id` anywhere; the
// kernel stores the address through the fourth argument.
constexpr long ipc_shmat = 21;

}  // namespace fz
