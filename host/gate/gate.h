// The kernel gate: Linux has no call gate at selector 7, so `lcall $7,$0`
// faults. The SIGSEGV dispatcher hands every fault here first; a fault at
// that instruction is served as the call it asks for.
#pragma once

#include "signal/linux.h"

namespace host::gate {

// Gate call numbers (in EAX at the trap).
inline constexpr int getdents = 81, vfork = 119, sysinfo = 139;

// True when the fault was the gate's instruction: the call has been served,
// EAX, EDX and the carry flag are set in the context, and EIP is past it.
bool serve(sig::linux_sigcontext& mc);

}  // namespace host::gate
