// Finding the vDSO's system-call entry. The loader calls the host's
// initialisers with argc, argv and envp; the auxiliary vector follows the
// environment's terminating null pointer.
#include "kernel/entry.h"

#include "support/types.h"

namespace host {

extern "C" {
kernel_entry_fn* __host_kernel_entry = &__host_int80;
}

namespace {

constexpr amber::u32 at_null = 0, at_sysinfo = 32;

__attribute__((constructor(101))) void find_kernel_entry(int, char**,
                                                         char** envp) {
  if (!envp) return;
  char** e = envp;
  while (*e) ++e;
  for (auto* aux = reinterpret_cast<amber::u32*>(e + 1); aux[0] != at_null;
       aux += 2)
    if (aux[0] == at_sysinfo && aux[1] != 0)
      __host_kernel_entry = reinterpret_cast<kernel_entry_fn*>(aux[1]);
}

}  // namespace
}  // namespace host
