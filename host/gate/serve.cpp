// Serving a trap through the emulated gate. Arguments are on the user stack
// above the return address, as the direct entries leave them; a failure is
// the carry flag with this system's error number in EAX.
#include <errno.h>

#include "gate/gate.h"
#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "signal/state.h"
#include "system/identity.h"

namespace host::gate {
namespace {

constexpr unsigned char lcall_7_0[] = {0x9a, 0, 0, 0, 0, 0x07, 0x00};
constexpr int lcall_size = sizeof lcall_7_0;

// The fault may be a jump to an unmapped address: read through the guard.
bool at_gate(u32 eip) {
  unsigned char code[lcall_size];
  if (__host_user_copy(code, reinterpret_cast<const void*>(eip), lcall_size))
    return false;
  for (int i = 0; i < lcall_size; ++i)
    if (code[i] != lcall_7_0[i]) return false;
  return true;
}

u32 arg(const sig::linux_sigcontext& mc, int n) {
  return reinterpret_cast<const u32*>(mc.esp)[1 + n];
}

void succeed(sig::linux_sigcontext& mc, u32 value) {
  mc.eax = value;
  mc.eflags &= ~sig::carry_flag;
}

void fail_with(sig::linux_sigcontext& mc, int system_errno) {
  mc.eax = static_cast<u32>(system_errno);
  mc.eflags |= sig::carry_flag;
}

void finish(sig::linux_sigcontext& mc, i32 raw) {
  if (failed(raw))
    fail_with(mc, system_errno(-raw));
  else
    succeed(mc, static_cast<u32>(raw));
}

// Directory entries: Linux's getdents record (inode, offset, length, name)
// is this system's <dirent.h> record, so the kernel fills the caller's
// buffer directly.
void serve_getdents(sig::linux_sigcontext& mc) {
  finish(mc, call(nr::getdents, arg(mc, 0), arg(mc, 1), arg(mc, 2)));
}

// Served as a fork: the child has its own copy of the stack, which is a
// stricter form of the borrowing the call allows.
void serve_vfork(sig::linux_sigcontext& mc) {
  u32 parent = static_cast<u32>(call(nr::getpid));
  i32 r = call(nr::fork);
  if (r == 0) sig::forget_deferred_segv();
  if (failed(r)) {
    fail_with(mc, system_errno(-r));
    return;
  }
  succeed(mc, r == 0 ? parent : static_cast<u32>(r));
  mc.edx = r == 0 ? 1 : 0;
}

void serve_sysinfo(sig::linux_sigcontext& mc) {
  int saved = errno;
  int r = system::sysinfo(static_cast<int>(arg(mc, 0)),
                          reinterpret_cast<char*>(arg(mc, 1)),
                          static_cast<long>(arg(mc, 2)));
  if (r < 0)
    fail_with(mc, errno);
  else
    succeed(mc, static_cast<u32>(r));
  errno = saved;  // the entry reports through _cerror, not here
}

}  // namespace

bool serve(sig::linux_sigcontext& mc) {
  if (!at_gate(mc.eip)) return false;
  switch (static_cast<int>(mc.eax)) {
    case getdents: serve_getdents(mc); break;
    case vfork: serve_vfork(mc); break;
    case sysinfo: serve_sysinfo(mc); break;
    default: fail_with(mc, ENOSYS); break;
  }
  mc.eip += lcall_size;
  return true;
}

}  // namespace host::gate
