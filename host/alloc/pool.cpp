// The page pool's spans: taking, giving back with merging, resizing in
// place, and returning memory to the kernel.
#include "alloc/pool.h"

#include "alloc/heap.h"

namespace host::alloc {
namespace {

constinit Pool& pool = heap.pool;

// Dirty pages tolerated before some go back: an eighth of the pages in use,
// at least 4 MiB. A purge goes down to half the limit, so a program freeing
// and allocating around the limit does not purge at every call.
constexpr u32 dirty_floor_pages = (4u << 20) / page_bytes;

u32 dirty_limit() { return amber::max(dirty_floor_pages, pool.used_pages / 8); }

char* address_of(Arena* a, u32 page) {
  return reinterpret_cast<char*>(a) + (page << page_shift);
}

void set_span(Arena* a, u32 first, u32 pages, u16 state) {
  u16 e = static_cast<u16>(pages | state);
  a->map[first] = e;
  a->map[first + pages - 1] = e;
}

u32 length(u16 e) { return e & span_length_mask; }

void link_last(Arena* a) {
  a->next = nullptr;
  a->prev = pool.last;
  (pool.last ? pool.last->next : pool.first) = a;
  pool.last = a;
}

void unlink(Arena* a) {
  (a->prev ? a->prev->next : pool.first) = a->next;
  (a->next ? a->next->prev : pool.last) = a->prev;
}

Arena* new_arena() {
  auto* a = static_cast<Arena*>(map_pages(arena_bytes));
  if (!a) return nullptr;
  a->free_pages = arena_usable_pages;
  a->scan_from = arena_header_pages;
  set_span(a, arena_header_pages, arena_usable_pages, span_free);
  link_last(a);
  ++pool.empty_arenas;
  return a;
}

void drop_arena(Arena* a) {
  u16 e = a->map[arena_header_pages];
  if (e & span_dirty) pool.dirty_pages -= amber::min(pool.dirty_pages, arena_usable_pages);
  unlink(a);
  --pool.empty_arenas;
  unmap_pages(a, arena_bytes);
}

// The first free span of at least `pages` pages, or 0 (page 0 is the header).
u32 find_span(const Arena* a, u32 pages) {
  for (u32 i = a->scan_from; i < arena_pages;) {
    u16 e = a->map[i];
    if ((e & span_free) && length(e) >= pages) return i;
    i += length(e);
  }
  return 0;
}

// Takes the first `pages` pages of the free span at `first`.
char* cut(Arena* a, u32 first, u32 pages) {
  u16 e = a->map[first];
  u32 len = length(e);
  if (a->free_pages == arena_usable_pages) --pool.empty_arenas;
  set_span(a, first, pages, 0);
  if (len > pages) set_span(a, first + pages, len - pages, e & ~span_length_mask);
  if (e & span_dirty) pool.dirty_pages -= amber::min(pool.dirty_pages, pages);
  if (a->scan_from == first) a->scan_from = first + pages;
  a->free_pages -= pages;
  pool.used_pages += pages;
  return address_of(a, first);
}

// Gives dirty free spans back to the kernel until the estimate is at half
// the limit. Arenas are visited newest first: the oldest are refilled first,
// so their free memory is the likeliest to be wanted again soon.
void purge() {
  u32 goal = dirty_limit() / 2;
  for (Arena* a = pool.last; a && pool.dirty_pages > goal; a = a->prev) {
    for (u32 i = arena_header_pages; i < arena_pages;) {
      u16 e = a->map[i];
      u32 len = length(e);
      if ((e & span_free) && (e & span_dirty)) {
        drop_pages(address_of(a, i), len << page_shift);
        set_span(a, i, len, span_free);
        pool.dirty_pages -= amber::min(pool.dirty_pages, len);
      }
      i += len;
    }
  }
  // The estimate can exceed what is left to purge; a whole pass settles it.
  if (pool.dirty_pages > goal) pool.dirty_pages = 0;
}

}  // namespace

char* take_pages(u32 pages, Arena*& arena) {
  for (Arena* a = pool.first; a; a = a->next) {
    if (a->free_pages < pages) continue;
    if (u32 first = find_span(a, pages)) {
      arena = a;
      return cut(a, first, pages);
    }
  }
  Arena* a = new_arena();
  if (!a) {
    release_empty_arenas();
    a = new_arena();
    if (!a) return nullptr;
  }
  arena = a;
  return cut(a, arena_header_pages, pages);
}

void give_pages(Arena* a, char* at, u32 pages) {
  u32 first = page_of(a, at);
  u32 len = pages;
  a->free_pages += pages;
  pool.used_pages -= pages;
  pool.dirty_pages += pages;
  u32 after = first + len;
  if (after < arena_pages && (a->map[after] & span_free)) len += length(a->map[after]);
  if (first > arena_header_pages && (a->map[first - 1] & span_free)) {
    u32 before = length(a->map[first - 1]);
    first -= before;
    len += before;
  }
  set_span(a, first, len, span_free | span_dirty);
  if (first < a->scan_from) a->scan_from = first;
  if (a->free_pages == arena_usable_pages && ++pool.empty_arenas > 1) drop_arena(a);
  if (pool.dirty_pages > dirty_limit()) purge();
}

bool grow_pages(Arena* a, char* at, u32 pages, u32 new_pages) {
  u32 first = page_of(a, at);
  u32 after = first + pages;
  if (after >= arena_pages) return false;
  u16 e = a->map[after];
  u32 extra = new_pages - pages;
  if (!(e & span_free) || length(e) < extra) return false;
  cut(a, after, extra);
  set_span(a, first, new_pages, 0);
  return true;
}

void shrink_pages(Arena* a, char* at, u32 pages, u32 new_pages) {
  u32 first = page_of(a, at);
  set_span(a, first, new_pages, 0);
  set_span(a, first + new_pages, pages - new_pages, 0);
  give_pages(a, address_of(a, first + new_pages), pages - new_pages);
}

bool is_used_span(const Arena* a, const char* at, u32 pages) {
  u32 first = page_of(a, at);
  if (first < arena_header_pages || first >= arena_pages) return false;
  return a->map[first] == pages;
}

void release_empty_arenas() {
  for (Arena* a = pool.first; a;) {
    Arena* next = a->next;
    if (a->free_pages == arena_usable_pages) drop_arena(a);
    a = next;
  }
}

}  // namespace host::alloc
