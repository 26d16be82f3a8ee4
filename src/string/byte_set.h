// A set of byte values, built once from a string so that a scan tests each
// subject byte with one lookup instead of walking the set string again.
#pragma once

#include "support/types.h"

namespace amber::str {

class byte_set {
 public:
  explicit byte_set(const char* members) {
    for (auto* p = reinterpret_cast<const u8*>(members); *p; ++p) add(*p);
  }
  void add(u8 b) { bits_[b >> 5] |= 1u << (b & 31); }
  bool has(u8 b) const { return (bits_[b >> 5] >> (b & 31)) & 1; }

 private:
  u32 bits_[8] = {};
};

static_assert(sizeof(byte_set) == 32);

}  // namespace amber::str
