// The page pool: arenas mapped from the kernel, cut into spans of whole
// pages. Every small-block run and every large block up to a megabyte is a
// span; a span given back merges with its free neighbours, so memory freed
// by one size class serves any other, or a large block.
//
// Each arena starts with its header: list links, counts and a map with one
// entry per page, written at the first and last page of every span, so a
// span finds its neighbours without touching their memory. Free pages that
// may still be resident are flagged dirty; past a limit that follows the
// memory in use they are given back with madvise, and an arena that becomes
// wholly free is unmapped unless it is the one spare kept against a program
// that oscillates around the boundary.
#pragma once

#include "alloc/pages.h"
#include "support/types.h"

namespace host::alloc {

using amber::u16;

inline constexpr u32 arena_pages = 2048;  // 8 MiB
inline constexpr u32 arena_bytes = arena_pages * page_bytes;
inline constexpr u32 span_limit_pages = 256;  // larger blocks are mappings

// A map entry: the span's length in pages and its state.
inline constexpr u16 span_length_mask = 0x0fff;
inline constexpr u16 span_free = 0x1000;
inline constexpr u16 span_dirty = 0x2000;
static_assert(arena_pages <= span_length_mask);

struct Arena {
  Arena* next;
  Arena* prev;
  u32 free_pages;
  u32 scan_from;  // a span start at or below the lowest free span
  u16 map[arena_pages];
};

inline constexpr u32 arena_header_pages = (sizeof(Arena) + page_bytes - 1) / page_bytes;
inline constexpr u32 arena_usable_pages = arena_pages - arena_header_pages;
static_assert(arena_header_pages == 2 && span_limit_pages < arena_usable_pages);

struct Pool {
  Arena* first;  // arenas, oldest first: holes in old arenas fill first
  Arena* last;
  u32 used_pages;
  u32 dirty_pages;  // estimate of free pages that may still be resident
  u32 empty_arenas;
};

inline u32 page_of(const Arena* a, const void* at) {
  return static_cast<u32>(static_cast<const char*>(at) - reinterpret_cast<const char*>(a)) >>
         page_shift;
}

// A span of `pages` pages (1 to span_limit_pages); null when the kernel has
// no more memory. `arena` is set to the span's arena.
char* take_pages(u32 pages, Arena*& arena) __attribute__((visibility("hidden")));
void give_pages(Arena* a, char* at, u32 pages) __attribute__((visibility("hidden")));
// Grows a span in place into the free span after it; false if there is none
// or it is too short.
bool grow_pages(Arena* a, char* at, u32 pages, u32 new_pages)
    __attribute__((visibility("hidden")));
// Gives back the pages past `new_pages`.
void shrink_pages(Arena* a, char* at, u32 pages, u32 new_pages)
    __attribute__((visibility("hidden")));
// True when `at` starts a span in use of `pages` pages in arena `a`.
bool is_used_span(const Arena* a, const char* at, u32 pages)
    __attribute__((visibility("hidden")));
// Unmaps every wholly free arena; used when the kernel refuses memory.
void release_empty_arenas() __attribute__((visibility("hidden")));

}  // namespace host::alloc
