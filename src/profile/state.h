// The profiler's state: a chain of blocks of count slots, the first one a
// static record, and the name of the profile file.
#pragma once

#include <mon.h>

#include "support/types.h"

namespace profile {

using amber::u16;
using amber::u32;

struct Header {
  u32 lowpc;
  u32 highpc;
  u32 nfunc;
};
static_assert(sizeof(Header) == 12);

struct Slot {
  u32 words[2];
};
static_assert(sizeof(Slot) == 8);

struct Block {
  Block* next;
  Block* prev;
  Header* header;
  u16 from_monitor;  // 1: a buffer given to monitor; 0: an extension block
  u32 histogram_bytes;

  Slot* slots() const { return reinterpret_cast<Slot*>(header + 1); }
};
static_assert(sizeof(Block) == 20);
static_assert(__builtin_offsetof(Block, from_monitor) == 12);
static_assert(__builtin_offsetof(Block, histogram_bytes) == 16);

struct State {
  Block first;
  Block* current;  // the last block of the chain; null before the first start
  Slot* next_free;
  Slot* slots_end;
  char* file_name;
  bool name_allocated;
};

extern State state;

// Writes the profile file; false when it could not be created or written.
bool write_file();

}  // namespace profile
