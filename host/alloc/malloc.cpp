// malloc, calloc, realloc and free over the size-class heap.
#include <stdlib.h>

#include "alloc/heap.h"

using namespace host::alloc;

extern "C" void* malloc(size_t n) {
  return n <= small_limit ? take_small(n) : map_large(n);
}

extern "C" void free(void* p) {
  if (!p) return;
  Header* h = header_of(p);
  if ((h->tag & tag_kind_mask) == tag_small_used)
    give_small(p, h);
  else if (h->tag == tag_large)
    free_large(p, h);
  // Anything else is not a live block (already freed, or never ours).
}

extern "C" void* calloc(size_t count, size_t size) {
  size_t n;
  if (__builtin_mul_overflow(count, size, &n)) {
    set_no_memory();
    return nullptr;
  }
  if (n > small_limit) return map_large(n);  // fresh pages are zero
  void* p = take_small(n);
  if (p) __builtin_memset(p, 0, n);
  return p;
}

namespace {

void* move_block(void* p, Header* h, size_t n) {
  void* q = malloc(n);
  if (!q) return nullptr;  // the old block stays valid
  size_t keep = usable_size(h);
  __builtin_memcpy(q, p, keep < n ? keep : n);
  free(p);
  return q;
}

}  // namespace

extern "C" void* realloc(void* p, size_t n) {
  if (!p) return malloc(n);
  Header* h = header_of(p);
  if (h->tag == tag_large) {
    // Shrunk well below a mapping's worth: a small block wastes less.
    if (n <= small_limit / 2) return move_block(p, h, n);
    return resize_large(p, h, n);
  }
  if ((h->tag & tag_kind_mask) != tag_small_used) return nullptr;
  size_t have = usable_size(h);
  if (n <= have) {
    // Shrinking keeps the block unless it would stay less than half used.
    if (n >= have / 2 || h->size <= 32) return p;
    void* q = move_block(p, h, n);
    return q ? q : p;
  }
  if (n <= small_limit && grow_in_place(h, class_of_block(n + header_bytes)))
    return p;
  return move_block(p, h, n);
}
