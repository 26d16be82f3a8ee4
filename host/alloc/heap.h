// The heap's state and block layout, shared by the allocator's files.
//
// Small blocks come from 1 MiB arenas carved front to back; a freed block
// goes on its class's free list (last in, first out) and is reused as is.
// Large blocks are mappings of their own. Every block is preceded by a
// header that says which kind it is, so free and realloc need nothing else.
#pragma once

#include "alloc/size_classes.h"

namespace host::alloc {

struct Header {
  u32 size;  // small: the class's block size; large: the mapping's length
  u32 tag;   // kind and state, below
};
static_assert(sizeof(Header) == header_bytes);

// A tag names the kind of block and, for small blocks, its class in the low
// byte. A pointer whose header carries none of these is not a live block of
// ours: free ignores it, so a double free cannot corrupt a free list.
inline constexpr u32 tag_small_used = 0xa110c000u;
inline constexpr u32 tag_small_free = 0xf4ee0000u;
inline constexpr u32 tag_large = 0xb16b1000u;
inline constexpr u32 tag_kind_mask = 0xffffff00u;
static_assert(class_count <= 0x100);

// A large block's mapping starts 16 bytes before the caller's pointer (the
// header fills the last 8 of them) so that the pointer stays 16-aligned.
inline constexpr u32 large_offset = 16;

struct FreeBlock {
  FreeBlock* next;
};

struct Heap {
  FreeBlock* free[class_count];
  char* bump;  // next block of the current arena
  char* end;   // end of the current arena's usable space
};

extern Heap heap __attribute__((visibility("hidden")));

inline Header* header_of(void* p) {
  return reinterpret_cast<Header*>(static_cast<char*>(p) - header_bytes);
}

// A new small block of the class from the current arena (or a new one);
// null with errno ENOMEM when the kernel has no more memory.
void* carve(u32 cls) __attribute__((visibility("hidden")));
// Grows the block in place when it is the last one carved from the arena
// and the arena has room for the larger class.
bool grow_in_place(Header* h, u32 cls) __attribute__((visibility("hidden")));

// Large blocks, one mapping each.
void* map_large(usize n) __attribute__((visibility("hidden")));
void free_large(void* p, Header* h) __attribute__((visibility("hidden")));
void* resize_large(void* p, Header* h, usize n)
    __attribute__((visibility("hidden")));

// The small-block fast path: the class's free list, else the arena.
inline void* take_small(usize n) {
  u32 cls = class_of_block(static_cast<u32>(n) + header_bytes);
  if (FreeBlock* b = heap.free[cls]) {
    heap.free[cls] = b->next;
    header_of(b)->tag = tag_small_used | cls;
    return b;
  }
  return carve(cls);
}

inline void give_small(void* p, Header* h) {
  u32 cls = h->tag & ~tag_kind_mask;
  h->tag = tag_small_free | cls;
  auto* b = static_cast<FreeBlock*>(p);
  b->next = heap.free[cls];
  heap.free[cls] = b;
}

inline usize usable_size(Header* h) {
  return h->tag == tag_large ? h->size - large_offset : h->size - header_bytes;
}

void set_no_memory() __attribute__((visibility("hidden")));

}  // namespace host::alloc
