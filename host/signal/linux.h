// Linux's signal records and flags as the i386 kernel sees them.
#pragma once

#include "support/types.h"

namespace host::sig {

using amber::u32;
using amber::u64;

namespace lsa {  // Linux's sa_flags
inline constexpr u32 nocldstop = 1, nocldwait = 2, siginfo = 4,
                     restorer = 0x04000000, onstack = 0x08000000,
                     restart = 0x10000000, nodefer = 0x40000000,
                     resethand = 0x80000000;
}

inline constexpr u32 linux_dfl = 0, linux_ign = 1;
inline constexpr int linux_segv = 11;
inline constexpr int linux_block = 0, linux_unblock = 1, linux_setmask = 2;

// Linux's mask: bit (n - 1) for signal n, 64 signals.
using linux_mask = u64;

struct kernel_sigaction {
  u32 handler;
  u32 flags;
  u32 restorer;
  linux_mask mask;
};
static_assert(sizeof(kernel_sigaction) == 20);

struct linux_siginfo {
  int si_signo;
  int si_errno;
  int si_code;
  union {
    struct {
      int pid;
      int uid;
      int status_or_value;
    } proc;
    void* addr;
    int pad[29];
  } u;
};
static_assert(sizeof(linux_siginfo) == 128);

// The registers of the interrupted context, in the saved sigcontext.
struct linux_sigcontext {
  u32 gs, fs, es, ds;
  u32 edi, esi, ebp, esp, ebx, edx, ecx, eax;
  u32 trapno, err, eip, cs, eflags, esp_at_signal, ss;
  u32 fpstate, oldmask, cr2;
};
static_assert(sizeof(linux_sigcontext) == 88);

struct linux_ucontext {
  u32 uc_flags;
  linux_ucontext* uc_link;
  u32 ss_sp, ss_flags, ss_size;
  linux_sigcontext mc;
  linux_mask sigmask;
};
static_assert(__builtin_offsetof(linux_ucontext, mc) == 20);

inline constexpr u32 carry_flag = 1;

}  // namespace host::sig
