// A copy of a string in storage from the library's allocator hook.
#include <stdlib.h>
#include <string.h>

#include "support/export.h"
#include "support/types.h"

using amber::usize;

extern "C" char* _strdup(const char* s) {
  const usize size = strlen(s) + 1;
  auto* copy = static_cast<char*>(_libc_malloc(size));
  if (copy) memcpy(copy, s, size);
  return copy;
}
AMBER_WEAK_ALIAS(_strdup, strdup);
