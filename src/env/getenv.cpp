// Looking up an environment variable in the host's environment vector.
#include <stdlib.h>
#include <unistd.h>

namespace {

// The value of the entry when it is the named variable, else null. The
// entry matches when the name ends (or reaches its own '=') exactly where
// the entry has its '='; neither string is read past its end.
[[gnu::noinline]] char* value_of(const char* e, const char* name) {
  const char* n = name;
  while (*n && *n == *e && *e != '=') {
    ++n;
    ++e;
  }
  if (*e == '=' && (*n == '\0' || *n == '=')) return const_cast<char*>(e + 1);
  return nullptr;
}

}  // namespace

// A matching entry starts with the name's first character, or with '='
// when the name is empty or starts with '=', so other entries are passed
// over after one byte.
extern "C" char* getenv(const char* name) {
  if (!_environ) return nullptr;
  const unsigned first = *name == '\0' ? '=' : static_cast<unsigned char>(*name);
  for (char** entry = _environ; *entry; ++entry) {
    if (static_cast<unsigned char>(**entry) != first) continue;
    if (char* value = value_of(*entry, name)) return value;
  }
  return nullptr;
}
