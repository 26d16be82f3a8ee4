// Adding or replacing environment entries. The string itself becomes the
// entry. The vector is the host's until it has to grow; from then on it is
// an allocation of this file, remembered by its address so that a program
// that installs a vector of its own is never handed to realloc.
#include <stdlib.h>
#include <unistd.h>

#include "support/export.h"
#include "support/types.h"

using amber::usize;

namespace {

char** own_vector = nullptr;

// Same name: equal up to and including the entry's '='.
bool same_name(const char* entry, const char* string) {
  for (;; ++entry, ++string) {
    if (*entry != *string || *entry == '\0') return false;
    if (*entry == '=') return true;
  }
}

}  // namespace

extern "C" int _putenv(char* string) {
  char** env = _environ;
  usize n = 0;
  for (; env && env[n]; ++n) {
    if (same_name(env[n], string)) {
      env[n] = string;
      return 0;
    }
  }
  const usize bytes = (n + 2) * sizeof(char*);
  char** grown;
  if (env && env == own_vector) {
    grown = static_cast<char**>(_libc_realloc(env, bytes));
    if (!grown) return -1;
  } else {
    grown = static_cast<char**>(_libc_malloc(bytes));
    if (!grown) return -1;
    for (usize i = 0; i < n; ++i) grown[i] = env[i];
  }
  own_vector = grown;
  grown[n] = string;
  grown[n + 1] = nullptr;
  _environ = grown;
  return 0;
}
AMBER_WEAK_ALIAS(_putenv, putenv);
