// Large blocks: page spans of the pool up to a megabyte, mappings of their
// own above that. Freed mappings are kept in a small cache and handed out
// again for requests they fit, so churn through large blocks neither maps
// nor faults in fresh pages each time.
#include <stdlib.h>

#include "alloc/heap.h"

namespace host::alloc {
namespace {

constinit MappingCache& cache = heap.cache;

// Pages for a block of n bytes (n at most largest_request).
u32 pages_for(usize n) { return round_to_pages(static_cast<u32>(n) + large_offset) >> page_shift; }

LargeHead* head_of(void* p) {
  return reinterpret_cast<LargeHead*>(static_cast<char*>(p) - large_offset);
}

void* user_of(char* at, u32 len, u32 tag, Arena* arena) {
  auto* head = reinterpret_cast<LargeHead*>(at);
  head->arena = arena;
  head->header.size = len;
  head->header.tag = tag;
  return at + large_offset;
}

void forget_cached(u32 i) {
  cache.bytes -= cache.len[i];
  --cache.count;
  for (; i < cache.count; ++i) {
    cache.map[i] = cache.map[i + 1];
    cache.len[i] = cache.len[i + 1];
  }
}

// The smallest cached mapping of at least `len` bytes, if it is no more than
// twice that; `len` becomes its length.
char* from_cache(u32& len) {
  u32 best = cache.count;
  for (u32 i = 0; i < cache.count; ++i)
    if (cache.len[i] >= len && cache.len[i] / 2 <= len &&
        (best == cache.count || cache.len[i] < cache.len[best]))
      best = i;
  if (best == cache.count) return nullptr;
  char* map = cache.map[best];
  len = cache.len[best];
  forget_cached(best);
  return map;
}

void to_cache(char* map, u32 len) {
  u32 in_use = heap.pool.used_pages << page_shift;
  u32 limit = amber::min(cached_mapping_bytes, amber::max(cached_mapping_floor, in_use / 4));
  if (len > limit) return unmap_pages(map, len);
  while (cache.count == cached_mappings || cache.bytes + len > limit) {
    unmap_pages(cache.map[0], cache.len[0]);
    forget_cached(0);
  }
  cache.map[cache.count] = map;
  cache.len[cache.count] = len;
  ++cache.count;
  cache.bytes += len;
}

// Memory the heap holds but does not use goes back before the kernel's
// refusal is taken as final.
void release_reserves() {
  release_cached_mappings();
  release_empty_arenas();
}

char* map_fresh(u32 len) {
  void* map = map_pages(len);
  if (!map) {
    release_reserves();
    map = map_pages(len);
  }
  return static_cast<char*>(map);
}

}  // namespace

void release_cached_mappings() {
  while (cache.count) {
    unmap_pages(cache.map[0], cache.len[0]);
    forget_cached(0);
  }
}

void* take_large(usize n, bool& zeroed) {
  u32 pages = pages_for(n);
  zeroed = false;
  if (pages <= span_limit_pages) {
    Arena* arena;
    char* at = take_pages(pages, arena);
    if (!at) {
      set_no_memory();
      return nullptr;
    }
    return user_of(at, pages << page_shift, tag_span, arena);
  }
  u32 len = pages << page_shift;
  char* map = from_cache(len);
  if (!map) {
    map = map_fresh(len);
    if (!map) {
      set_no_memory();
      return nullptr;
    }
    zeroed = true;
  }
  return user_of(map, len, tag_mapped, nullptr);
}

void give_large(void* p, Header* h) {
  LargeHead* head = head_of(p);
  char* at = reinterpret_cast<char*>(head);
  u32 len = h->size;
  if (h->tag == tag_span) {
    // The arena's map must agree, or this is not a block of ours.
    if (!is_used_span(head->arena, at, len >> page_shift)) return;
    h->tag = tag_large_free;
    give_pages(head->arena, at, len >> page_shift);
  } else {
    h->tag = tag_large_free;
    to_cache(at, len);
  }
}

void* resize_large(void* p, Header* h, usize n) {
  LargeHead* head = head_of(p);
  char* at = reinterpret_cast<char*>(head);
  u32 pages = pages_for(n);
  u32 old_pages = h->size >> page_shift;
  // Shrunk well below the kind's least size, a smaller kind wastes less.
  bool span = h->tag == tag_span;
  u32 least = span ? largest_block : span_limit_pages << page_shift;
  if (n <= least / 2) return move_block(p, h, n);
  if (span) {
    if (pages > span_limit_pages) return move_block(p, h, n);
    if (pages < old_pages) shrink_pages(head->arena, at, old_pages, pages);
    else if (pages > old_pages && !grow_pages(head->arena, at, old_pages, pages))
      return move_block(p, h, n);
    h->size = pages << page_shift;
    return p;
  }
  u32 len = pages << page_shift;
  if (len == h->size) return p;
  void* map = remap_pages(at, h->size, len);
  if (!map) {
    release_reserves();
    map = remap_pages(at, h->size, len);
  }
  if (!map) {
    if (len < h->size) return p;  // keeps its larger mapping
    set_no_memory();
    return nullptr;
  }
  auto* moved = reinterpret_cast<LargeHead*>(map);
  moved->header.size = len;
  return static_cast<char*>(map) + large_offset;
}

}  // namespace host::alloc
