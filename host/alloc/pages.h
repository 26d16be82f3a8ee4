// Anonymous memory from the kernel for the heap: whole pages by mmap2,
// returned by munmap, resized by mremap, and dropped with madvise.
#pragma once

#include "support/types.h"

namespace host::alloc {

using amber::u32;

inline constexpr u32 page_bytes = 4096;
inline constexpr u32 page_shift = 12;
static_assert(1u << page_shift == page_bytes);

constexpr u32 round_to_pages(u32 n) { return (n + page_bytes - 1) & ~(page_bytes - 1); }

// Null on failure. `len` is a multiple of the page size.
void* map_pages(u32 len) __attribute__((visibility("hidden")));
void unmap_pages(void* at, u32 len) __attribute__((visibility("hidden")));
// Resizes a mapping, moving it if needed; null on failure (the old mapping
// is then unchanged).
void* remap_pages(void* at, u32 old_len, u32 new_len)
    __attribute__((visibility("hidden")));
// Gives the pages' memory back to the kernel; they stay mapped and read as
// zero when next touched.
void drop_pages(void* at, u32 len) __attribute__((visibility("hidden")));

}  // namespace host::alloc
