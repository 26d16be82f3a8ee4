// malloc, calloc, realloc and free over the size-class heap.
#include <stdlib.h>

#include "alloc/heap.h"

using namespace host::alloc;

namespace {

void* take(size_t n, bool& zeroed) {
  if (n <= small_limit) {
    zeroed = false;
    return take_small(n);
  }
  if (n > largest_request) {
    set_no_memory();
    return nullptr;
  }
  return take_large(n, zeroed);
}

}  // namespace

extern "C" void* malloc(size_t n) {
  if (n <= small_limit) return take_small(n);
  bool zeroed;
  return take(n, zeroed);
}

extern "C" void free(void* p) {
  if (!p) return;
  Header* h = header_of(p);
  if ((h->tag & tag_kind_mask) == tag_small_used)
    give_small(p, h);
  else if (is_large(h))
    give_large(p, h);
  // Anything else is not a live block (already freed, or never ours).
}

extern "C" void* calloc(size_t count, size_t size) {
  size_t n;
  if (__builtin_mul_overflow(count, size, &n)) {
    set_no_memory();
    return nullptr;
  }
  bool zeroed;
  void* p = take(n, zeroed);
  if (p && !zeroed) __builtin_memset(p, 0, n);
  return p;
}

namespace host::alloc {

void* move_block(void* p, Header* h, usize n) {
  void* q = malloc(n);
  if (!q) return nullptr;  // the old block stays valid
  usize keep = usable_size(h);
  __builtin_memcpy(q, p, keep < n ? keep : n);
  free(p);
  return q;
}

}  // namespace host::alloc

extern "C" void* realloc(void* p, size_t n) {
  if (!p) return malloc(n);
  Header* h = header_of(p);
  if (is_large(h)) {
    if (n > largest_request) {
      set_no_memory();
      return nullptr;
    }
    return resize_large(p, h, n);
  }
  if ((h->tag & tag_kind_mask) != tag_small_used) return nullptr;
  size_t have = usable_size(h);
  if (n <= have) {
    // Shrinking keeps the block unless it would stay less than half used.
    if (n >= have / 2 || have <= 24) return p;
    void* q = move_block(p, h, n);
    return q ? q : p;
  }
  return move_block(p, h, n);
}
