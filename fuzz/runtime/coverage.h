// The coverage map shared with the fuzzer: one byte per edge, hit counts
// that wrap, indexed by the previous and current block's hashed locations.
#pragma once

#include "support/types.h"

namespace fz {

constexpr unsigned map_bits = 16;
constexpr unsigned map_size = 1u << map_bits;

// Points at a private area until the fuzzer's segment is attached, so the
// blocks run by the loader's initialisers have somewhere to count.
extern amber::u8 *map;
extern amber::u32 previous;

// Attaches the segment named by __AFL_SHM_ID; false when there is none.
bool attach_map();

}  // namespace fz
