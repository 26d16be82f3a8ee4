// Finding the vDSO's system-call entry (AT_SYSINFO) in the auxiliary vector
// when the loader calls the host's initialisers.
#include "kernel/entry.h"

#include "kernel/auxv.h"

namespace host {

extern "C" {
kernel_entry_fn* __host_kernel_entry = &__host_int80;
}

namespace {

__attribute__((constructor(101))) void find_kernel_entry(int, char**,
                                                         char** envp) {
  if (!envp) return;
  if (amber::u32 entry = auxv::value(envp, auxv::Type::sysinfo, 0))
    __host_kernel_entry = reinterpret_cast<kernel_entry_fn*>(entry);
}

}  // namespace
}  // namespace host
