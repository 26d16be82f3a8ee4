// Arenas of the small-block heap: where new small blocks are carved.
#include "alloc/heap.h"

#include <errno.h>

#include "alloc/pages.h"

namespace host::alloc {

Heap heap;

namespace {

constexpr u32 arena_bytes = 1u << 20;
static_assert(arena_bytes % 16 == 0 && arena_bytes >= 2 * largest_block);

// The arena's tail, too short for the block wanted, is not wasted: it is cut
// into the largest blocks that fit and put on their free lists.
void spill_tail() {
  u32 left = static_cast<u32>(heap.end - heap.bump);
  while (left >= 16) {
    u32 cls = class_of_block(left);
    if (class_block(cls) > left) --cls;
    auto* h = reinterpret_cast<Header*>(heap.bump);
    h->size = class_block(cls);
    h->tag = tag_small_used | cls;
    give_small(heap.bump + header_bytes, h);
    heap.bump += h->size;
    left -= h->size;
  }
}

bool new_arena() {
  void* at = map_pages(arena_bytes);
  if (!at) return false;
  spill_tail();
  // Blocks start 8 bytes past a 16-byte boundary so the caller's bytes are
  // 16-aligned; the arena's last 8 bytes are left over.
  heap.bump = static_cast<char*>(at) + header_bytes;
  heap.end = static_cast<char*>(at) + arena_bytes - header_bytes;
  return true;
}

}  // namespace

void set_no_memory() { errno = ENOMEM; }

void* carve(u32 cls) {
  u32 block = class_block(cls);
  if (static_cast<u32>(heap.end - heap.bump) < block && !new_arena()) {
    set_no_memory();
    return nullptr;
  }
  auto* h = reinterpret_cast<Header*>(heap.bump);
  h->size = block;
  h->tag = tag_small_used | cls;
  heap.bump += block;
  return h + 1;
}

bool grow_in_place(Header* h, u32 cls) {
  char* start = reinterpret_cast<char*>(h);
  if (start + h->size != heap.bump) return false;
  u32 block = class_block(cls);
  if (static_cast<u32>(heap.end - start) < block) return false;
  h->size = block;
  h->tag = tag_small_used | cls;
  heap.bump = start + block;
  return true;
}

}  // namespace host::alloc
