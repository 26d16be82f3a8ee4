// Looking up an environment variable in the host's environment vector.
#include <stdlib.h>
#include <unistd.h>

#include "support/types.h"

using amber::usize;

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
// when the name is empty or starts with '='; after an ordinary first
// character it goes on with the name's second, or with '=' where the name
// ends. Other entries are passed over after a byte or two.
extern "C" char* getenv(const char* name) {
  if (!_environ) return nullptr;
  const auto byte = [](const char* p, usize i) { return static_cast<unsigned char>(p[i]); };
  const auto end_or = [](unsigned c) { return c == '\0' || c == '=' ? '=' : c; };
  const bool ordinary = byte(name, 0) != '\0' && byte(name, 0) != '=';
  const unsigned first = end_or(byte(name, 0));
  const unsigned second = ordinary ? end_or(byte(name, 1)) : 0;
  for (char** entry = _environ; *entry; ++entry) {
    const char* e = *entry;
    if (byte(e, 0) != first || (ordinary && byte(e, 1) != second)) continue;
    if (char* value = value_of(e, name)) return value;
  }
  return nullptr;
}
