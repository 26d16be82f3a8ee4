// The parts of the scan engine: the field readers that _doscan dispatches
// to, the scan-set parser and the positional check.
#pragma once

#include "scan/source.h"
#include "support/types.h"

namespace scan {

using amber::i32;
using amber::u32;
using amber::u8;

// "No width given": the largest width.
inline constexpr int no_width = 2147483647;

// The argument list: every scan argument is a pointer in one 4-byte word.
struct arguments {
  char* start;
  char* position;

  void* next() {
    void* p;
    __builtin_memcpy(&p, position, sizeof p);
    position += sizeof p;
    return p;
  }
  // Argument n (counted from 1) is the next one taken.
  void select(u32 n) { position = start + (n - 1) * sizeof(void*); }
};
static_assert(sizeof(void*) == 4);

// A scan set: entry b is 0 when byte b belongs to the accepted set.
struct scan_set {
  u8 rejects[256];
  bool accepts(int c) const { return rejects[c] == 0; }
};

// Parses the set that follows '[' into `set`; returns the format position
// after the closing ']', or null when the set has none.
const char* setup(const char* format, scan_set& set);

// True when every '[' of a directive in the format has a ']' after it; run
// before the first positional directive is obeyed.
bool positions_well_formed(const char* format);

// Each returns the number of items matched (0: the field matched nothing),
// storing through the next argument when `stow` is set.
// Each is built for both kinds of source.
template <class Source>
int number(Source& in, arguments& args, bool stow, int type, int width, int size);
template <class Source>
int string(Source& in, arguments& args, bool stow, int type, int width,
           const scan_set* set);
template <class Source>
int wstring(Source& in, arguments& args, bool stow, int type, int width);

}  // namespace scan
