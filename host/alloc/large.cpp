// Large blocks: each one a mapping of its own, released to the kernel when
// freed and resized by remapping.
#include "alloc/heap.h"

#include "alloc/pages.h"

namespace host::alloc {
namespace {

// Null when the mapping length would not fit a 32-bit size.
bool mapping_length(usize n, u32& len) {
  if (n > 0xffffffffu - large_offset - page_bytes) return false;
  len = round_to_pages(static_cast<u32>(n) + large_offset);
  return true;
}

void* user_of(void* map, u32 len) {
  auto* h = reinterpret_cast<Header*>(static_cast<char*>(map) + large_offset -
                                      header_bytes);
  h->size = len;
  h->tag = tag_large;
  return static_cast<char*>(map) + large_offset;
}

char* map_of(void* p) { return static_cast<char*>(p) - large_offset; }

}  // namespace

void* map_large(usize n) {
  u32 len;
  void* map = mapping_length(n, len) ? map_pages(len) : nullptr;
  if (!map) {
    set_no_memory();
    return nullptr;
  }
  return user_of(map, len);
}

void free_large(void* p, Header* h) { unmap_pages(map_of(p), h->size); }

void* resize_large(void* p, Header* h, usize n) {
  u32 len;
  if (!mapping_length(n, len)) {
    set_no_memory();
    return nullptr;
  }
  if (len == h->size) return p;
  void* map = remap_pages(map_of(p), h->size, len);
  if (!map) {
    set_no_memory();
    return nullptr;
  }
  return user_of(map, len);
}

}  // namespace host::alloc
