// The i386 argument list as the engine walks it: a pointer advanced by 4
// bytes for an int, pointer or character, 8 for a double, 12 for a long
// double.
#pragma once

#include "support/types.h"

namespace print {

struct arguments {
  char* position;

  template <typename T> T next() {
    static_assert(sizeof(T) % 4 == 0);
    T value;
    __builtin_memcpy(&value, position, sizeof(T));
    position += sizeof(T);
    return value;
  }
  void skip(unsigned bytes) { position += bytes; }
};

}  // namespace print
