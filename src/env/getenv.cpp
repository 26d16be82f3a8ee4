// Looking up an environment variable in the host's environment vector.
#include <stdlib.h>
#include <unistd.h>

// The entry matches when the name ends (or reaches its own '=') exactly
// where the entry has its '='; neither string is read past its end. A
// matching entry starts with the name's first character, or with '=' when
// the name is empty or starts with '=', so other entries are passed over
// after one byte.
extern "C" char* getenv(const char* name) {
  if (!_environ) return nullptr;
  const char first = *name == '\0' ? '=' : *name;
  for (char** entry = _environ; *entry; ++entry) {
    const char* e = *entry;
    if (*e != first) continue;
    const char* n = name;
    while (*n && *n == *e && *e != '=') {
      ++n;
      ++e;
    }
    if (*e == '=' && (*n == '\0' || *n == '=')) return const_cast<char*>(e + 1);
  }
  return nullptr;
}
