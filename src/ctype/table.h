// The one character table every reader indexes. Readers go through it at
// every use and keep no copy, so a locale load or a program's write is seen
// at once.
#pragma once

#include "ctype/layout.h"

// Exported data, reached through the GOT so that a program's copy of it is
// the one the library reads. Declared as the public headers declare it; the
// definition fills the same 521 bytes from the constexpr image.
extern "C" unsigned char __ctype[];

namespace amber::ctype {

inline u8 at(usize index) { return __ctype[index]; }
inline u8 class_of(int c) { return __ctype[c + class_base]; }
inline u8 conv_of(int c) { return __ctype[c + conv_base]; }

}  // namespace amber::ctype
