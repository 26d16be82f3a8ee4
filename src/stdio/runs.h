// Splitting a block transfer of count objects of size bytes into runs.
#pragma once

#include "stdio/stream.h"

namespace stdio {

// One run of all bytes when size times count fits 32 bits, otherwise one
// run per object.
struct Runs {
  u32 length;  // bytes per run
  u32 count;   // runs
};

inline Runs split_runs(u32 size, u32 count) {
  u32 total;
  if (__builtin_mul_overflow(size, count, &total)) return {size, count};
  return {total, 1};
}

}  // namespace stdio
