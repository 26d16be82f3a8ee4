// Writing a run of bytes to a descriptor, continuing after short writes.
#pragma once

#include "stdio/stream.h"

namespace stdio {

// Writes n bytes from p to the stream's descriptor. Returns the bytes that
// went out; on a write returning 0 or less it sets `_IOERR` and stops.
u32 write_all(FILE* f, const byte* p, u32 n);

}  // namespace stdio
