// The process behind each descriptor that popen gave out: one entry per
// descriptor 0-255, 0 when none. Made on the first popen, kept for the
// process.
#pragma once

#include <sys/types.h>

namespace pipes {

constexpr int table_size = 256;

extern pid_t* table;

inline bool in_table(int fd) { return fd >= 0 && fd < table_size; }

}  // namespace pipes
