// Readers of the pieces of a TZ rule string. Each returns the position
// after what it read, or null when the text does not have that form.
// Characters are classified with the library's class table, as unsigned
// bytes. Numbers wrap like 32-bit values: there is no range check here.
#pragma once

#include "support/types.h"

namespace amber::dates {

// A decimal digit string.
const char* getdigit(const char* p, u32& value);

// [sign] hours [':' minutes [':' seconds]]. The seconds are stored even
// when a part after a ':' is missing (then null is returned), and 0 is
// stored when there are no digits at all.
const char* gettime(const char* p, i32& seconds, bool sign);

// A zone name, stored as zone name `slot`; null when there is none or it
// cannot be stored.
const char* getzname(const char* p, int slot);

}  // namespace amber::dates
