// Storing the two zone names in the host's _tzname buffers.
#pragma once

#include "support/types.h"

namespace amber::dates {

// Stores the `len` bytes at `name` as zone name `slot` (0 standard, 1
// daylight-saving), padded with spaces to three characters. A name that
// does not fit the buffer goes into a new one from _libc_malloc; the old
// buffer is released when it was one of these, and kept when it may be the
// host's. False when that allocation fails: the pointer then keeps its old,
// usable string.
bool store_name(int slot, const char* name, usize len);
bool store_name(int slot, const char* name);

// Copies a name of at most three characters ("GMT", "   ") in place.
void set_name(int slot, const char (&fixed)[4]);

}  // namespace amber::dates
