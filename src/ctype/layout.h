// The exported character table as an object (its layout and class bits are
// in ctype/ascii.h).
#pragma once

#include "ctype/ascii.h"
#include "support/types.h"

namespace amber::ctype {

struct image {
  u8 bytes[table_size];
};
static_assert(sizeof(image) == table_size && alignof(image) == 1);

}  // namespace amber::ctype
