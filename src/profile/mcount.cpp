// Count slots for the program's function-entry hook, in extension blocks
// once the monitor buffer's slots are used up.
#include <mon.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "profile/state.h"

using namespace profile;

namespace {

constexpr u32 extension_slots = 600;

struct Extension {
  Block block;
  Header header;
  Slot slots[extension_slots];
};
static_assert(sizeof(Extension) == 4832);

bool _mnewblock() {
  auto* e = static_cast<Extension*>(_libc_malloc(sizeof(Extension)));
  if (!e) return false;
  // Unused slots are written to the file too; they read as zero counts.
  memset(e->slots, 0, sizeof e->slots);
  e->header = {0, 0, extension_slots};
  e->block.header = &e->header;
  e->block.from_monitor = 0;
  e->block.histogram_bytes = 0;
  e->block.prev = state.current;
  e->block.next = nullptr;
  state.current->next = &e->block;
  state.current = &e->block;
  state.next_free = e->slots;
  state.slots_end = e->slots + extension_slots;
  return true;
}

}  // namespace

extern "C" struct cnt* _mcount_newent() {
  if (!state.current) return nullptr;
  if (state.next_free == state.slots_end && !_mnewblock()) {
    perror("mcount(mnewblock)");
    return nullptr;
  }
  return reinterpret_cast<struct cnt*>(state.next_free++);
}
