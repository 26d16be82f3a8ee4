// Page mappings for the heap, straight from the kernel.
#include "alloc/pages.h"

#include "kernel/syscall.h"

namespace host::alloc {
namespace {

constexpr u32 prot_read_write = 0x1 | 0x2;
constexpr u32 map_private_anonymous = 0x02 | 0x20;
constexpr u32 mremap_may_move = 1;
constexpr u32 madv_dontneed = 4;

// An address of 0x80000000 or more is negative as an i32, so the sign alone cannot mark failure.
void* mapped(i32 raw) {
  return failed(raw) ? nullptr : reinterpret_cast<void*>(raw);
}

}  // namespace

void* map_pages(u32 len) {
  // Fresh anonymous pages read as zero, which take_large relies on to let calloc skip its memset.
  return mapped(__host_sys6(nr::mmap2, 0, len, prot_read_write,
                            map_private_anonymous, static_cast<u32>(-1), 0));
}

void unmap_pages(void* at, u32 len) { call(nr::munmap, at, len); }

void* remap_pages(void* at, u32 old_len, u32 new_len) {
  // Without this flag, growth fails when the addresses behind are taken; resize_large rebuilds the
  // caller's pointer from the result.
  return mapped(call(nr::mremap, at, old_len, new_len, mremap_may_move));
}

void drop_pages(void* at, u32 len) { call(nr::madvise, at, len, madv_dontneed); }

}  // namespace host::alloc
