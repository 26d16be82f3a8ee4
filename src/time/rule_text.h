// Readers of the pieces of a TZ rule string. Each returns the position
// after what it read, or null when the text does not have that form.
// Characters are classified with the library's class table, as unsigned
// bytes. Numbers wrap like 32-bit values: there is no range check here.
#pragma once

#include "ctype/table.h"
#include "support/types.h"

namespace amber::dates {

// The classes of c that decide how the readers take it: letter,
// punctuation or digit. Two texts read alike when their bytes and these
// classes agree.
inline u8 reading_classes(char c) {
  using enum ctype::class_bit;
  return ctype::class_of(static_cast<unsigned char>(c)) & (upper | lower | punct | digit);
}

// A decimal digit string.
const char* getdigit(const char* p, u32& value);

// [sign] hours [':' minutes [':' seconds]]. The seconds are stored even
// when a part after a ':' is missing (then null is returned), and 0 is
// stored when there are no digits at all.
const char* gettime(const char* p, i32& seconds, bool sign);

// A zone name: the position after it, or null when there is none.
const char* getzname(const char* p);

}  // namespace amber::dates
