// Prefix lengths and the first byte of a set.
#include "string/byte_set.h"

using amber::u8;
using amber::usize;
using amber::str::byte_set;

namespace {

// Index of the first byte of s that is in the set or is the terminator.
inline usize until(const char* s, const byte_set& stop) {
  auto* p = reinterpret_cast<const u8*>(s);
  usize i = 0;
  while (!stop.has(p[i])) ++i;
  return i;
}

inline byte_set with_end(const char* members) {
  byte_set set(members);
  set.add(0);
  return set;
}

}  // namespace

extern "C" usize strspn(const char* s, const char* accept) {
  const byte_set set(accept);
  auto* p = reinterpret_cast<const u8*>(s);
  usize i = 0;
  while (set.has(p[i])) ++i;  // the terminator is never a member
  return i;
}

extern "C" usize strcspn(const char* s, const char* reject) {
  return until(s, with_end(reject));
}

extern "C" char* strpbrk(const char* s, const char* accept) {
  const usize i = until(s, with_end(accept));
  return s[i] ? const_cast<char*>(s + i) : nullptr;
}
