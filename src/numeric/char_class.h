// Character classes as the conversions read them, from the exported class
// table at every use.
#pragma once

#include "ctype/table.h"

namespace num {

using amber::u8;
using amber::ctype::class_bit;
using enum amber::ctype::class_bit;

inline u8 classes(unsigned char c) { return amber::ctype::class_of(c); }
inline bool is(unsigned char c, class_bit bit) { return classes(c) & bit; }

}  // namespace num
