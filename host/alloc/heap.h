// The heap's state and block layout, shared by the allocator's files.
//
// Small blocks are cut from runs: spans of the page pool given to one size
// class. A run keeps its own free list and counts its live blocks; when the
// count reaches zero the run's pages go back to the pool, where any class or
// a large block can use them. Each class allocates from the runs on its list
// of runs with room, the head first. Blocks from 16 KiB to a megabyte are
// spans of their own; larger ones are mappings, a few of which are kept when
// freed so that a program churning through them does not map and fault in
// fresh pages for each one.
//
// Every block is preceded by a header that says which kind it is, so free
// and realloc need nothing else.
#pragma once

#include "alloc/pool.h"
#include "alloc/size_classes.h"

namespace host::alloc {

struct Run;

struct Header {
  union {
    Run* run;  // small: the run the block belongs to
    u32 size;  // span or mapping: its length in bytes
  };
  u32 tag;  // kind and state, below
};
static_assert(sizeof(Header) == header_bytes);

// A tag names the kind of block and, for small blocks, its class in the low
// byte. A pointer whose header carries none of these is not a live block of
// ours: free ignores it, so a double free cannot corrupt a free list.
inline constexpr u32 tag_small_used = 0xa110c000u;
inline constexpr u32 tag_small_free = 0xf4ee0000u;
inline constexpr u32 tag_span = 0x5ba40000u;
inline constexpr u32 tag_mapped = 0xb16b1000u;
inline constexpr u32 tag_large_free = 0xf4ee1000u;
inline constexpr u32 tag_kind_mask = 0xffffff00u;

// A span or mapping starts 16 bytes before the caller's pointer, so that the
// pointer stays 16-aligned: a span's arena in the first word, the header in
// the last 8 bytes.
inline constexpr u32 large_offset = 16;

struct LargeHead {
  Arena* arena;  // spans only
  u32 unused;
  Header header;
};
static_assert(sizeof(LargeHead) == large_offset);

struct FreeBlock {
  FreeBlock* next;
};

// A run's descriptor, at the start of its first page.
struct Run {
  FreeBlock* free;  // blocks freed since they were carved
  char* bump;       // the next block never handed out
  char* end;        // no block starts at or past this
  Run* next;        // the class's list of runs with room
  Run* prev;
  Arena* arena;
  u16 live;    // blocks handed out and not freed
  u8 cls;
  u8 listed;  // on the class's list
  u32 unused;
};
static_assert(sizeof(Run) <= run_blocks_offset - header_bytes);

// Freed mappings kept for reuse: at most this many, holding at most a
// quarter of the pool's pages in use, at least 4 MiB and at most 32 MiB, so
// that a program that has freed everything does not keep them.
inline constexpr u32 cached_mappings = 4;
inline constexpr u32 cached_mapping_floor = 4u << 20;
inline constexpr u32 cached_mapping_bytes = 32u << 20;

struct MappingCache {
  char* map[cached_mappings];  // oldest first
  u32 len[cached_mappings];
  u32 count;
  u32 bytes;
};

struct Heap {
  Run* runs[class_count];  // head of each class's list; never null
  Pool pool;
  MappingCache cache;
};

extern Heap heap __attribute__((visibility("hidden")));

// The head of a class's list when it has no run: it has no room, so the
// first allocation takes the slow path.
extern Run no_run __attribute__((visibility("hidden")));

inline Header* header_of(void* p) {
  return reinterpret_cast<Header*>(static_cast<char*>(p) - header_bytes);
}

// Slow paths of the small heap: a block of the class from the next run with
// room or a new run (null with errno ENOMEM when the kernel has no more
// memory), and the bookkeeping when a run fills up or empties.
void* refill(u32 cls) __attribute__((visibility("hidden")));
void run_changed(Run* r) __attribute__((visibility("hidden")));
// Gives back the empty runs that classes keep for their next block.
void release_empty_runs() __attribute__((visibility("hidden")));

// Large blocks: spans and mappings. `zeroed` tells whether the memory is
// known to read as zero (a fresh mapping).
void* take_large(usize n, bool& zeroed) __attribute__((visibility("hidden")));
void give_large(void* p, Header* h) __attribute__((visibility("hidden")));
void* resize_large(void* p, Header* h, usize n) __attribute__((visibility("hidden")));
// A new block of n bytes holding what fits of p's, p freed; null (p kept)
// when there is no memory.
void* move_block(void* p, Header* h, usize n) __attribute__((visibility("hidden")));
// Empties the mapping cache; used when the kernel refuses memory.
void release_cached_mappings() __attribute__((visibility("hidden")));

// The small-block fast path: the head run's free list, else the slow path.
inline void* take_small(usize n) {
  u32 cls = class_of_block(static_cast<u32>(n) + header_bytes);
  Run* r = heap.runs[cls];
  if (FreeBlock* b = r->free) {
    r->free = b->next;
    ++r->live;
    header_of(b)->tag = tag_small_used | cls;
    return b;
  }
  return refill(cls);
}

inline void give_small(void* p, Header* h) {
  Run* r = h->run;
  h->tag = tag_small_free | r->cls;
  auto* b = static_cast<FreeBlock*>(p);
  b->next = r->free;
  r->free = b;
  if (--r->live == 0 || !r->listed) run_changed(r);
}

inline bool is_large(const Header* h) { return h->tag == tag_span || h->tag == tag_mapped; }

inline usize usable_size(const Header* h) {
  if (is_large(h)) return h->size - large_offset;
  return class_usable(h->tag & ~tag_kind_mask);
}

// Requests above this fail: a block must not span more than half the
// address space, or the difference of two pointers into it overflows.
inline constexpr usize largest_request = 0x7fffffffu;

void set_no_memory() __attribute__((visibility("hidden")));

}  // namespace host::alloc
