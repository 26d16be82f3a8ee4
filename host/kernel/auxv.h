// The auxiliary vector: the (type, value) words the kernel places after the
// environment's terminating null pointer. The loader passes that environment
// to the host's initialisers, which read the vector from it.
#pragma once

#include "support/types.h"

namespace host::auxv {

enum class Type : amber::u32 {
  end = 0,
  secure = 23,   // AT_SECURE: nonzero for set-user-id, set-group-id and
                 // file-capability programs
  sysinfo = 32,  // AT_SYSINFO: the vDSO's system-call entry
};

// The value of the first entry of `type` in the vector that follows `envp`,
// or `absent` when the vector has none.
amber::u32 value(char** envp, Type type, amber::u32 absent);

}  // namespace host::auxv
