/*
 * Steps over the environment's pointers and their terminating null, then scans the word pairs
 * behind it for a type.
 */
#include "kernel/auxv.h"

namespace host::auxv {

amber::u32 value(char** envp, Type type, amber::u32 absent) {
  char** e = envp;
  while (*e) ++e;
  for (auto* aux = reinterpret_cast<const amber::u32*>(e + 1);
       aux[0] != static_cast<amber::u32>(Type::end); aux += 2)
    if (aux[0] == static_cast<amber::u32>(type)) return aux[1];
  return absent;
}

}  // namespace host::auxv
