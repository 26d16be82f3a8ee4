// The page pool's spans: taking, giving back with merging, resizing in
// place, and returning memory to the kernel.
#include "alloc/pool.h"

#include "alloc/heap.h"

namespace host::alloc {
namespace {

constinit Pool& pool = heap.pool;

// Dirty pages tolerated before some go back: half the pages in use,
// at least 2 MiB. A purge goes down to half the limit, so a program freeing
// and allocating around the limit does not purge at every call.
constexpr u32 dirty_floor_pages = (2u << 20) / page_bytes;
bool purging;

u32 dirty_limit() { return amber::max(dirty_floor_pages, pool.used_pages / 2); }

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

bool free_dirty(u16 e) { return (e & (span_free | span_dirty)) == (span_free | span_dirty); }

void drop_arena(Arena* a) {
  for (u32 i = arena_header_pages; i < arena_pages; i += length(a->map[i]))
    if (free_dirty(a->map[i])) pool.dirty_pages -= length(a->map[i]);
  unlink(a);
  --pool.empty_arenas;
  unmap_pages(a, arena_bytes);
}

// Free spans next to each other differ in state, dirty or clean, so that
// the count of dirty pages is exact. A request may take a stretch of them.

// The free pages in the stretch of free spans from `first`, up to `want`.
u32 stretch(const Arena* a, u32 first, u32 want) {
  u32 n = 0;
  for (u32 i = first; n < want && i < arena_pages && (a->map[i] & span_free);)
    n += length(a->map[i]), i = first + n;
  return n;
}

// The first stretch of free spans of at least `pages` pages, or 0 (page 0
// is the header).
u32 find_span(const Arena* a, u32 pages) {
  u32 start = 0, have = 0;
  for (u32 i = a->scan_from; i < arena_pages; i += length(a->map[i])) {
    if (!(a->map[i] & span_free)) {
      have = 0;
      continue;
    }
    if (have == 0) start = i;
    have += length(a->map[i]);
    if (have >= pages) return start;
  }
  return 0;
}

// Takes the first `pages` pages of the stretch of free spans at `first`.
char* cut(Arena* a, u32 first, u32 pages) {
  if (a->free_pages == arena_usable_pages) --pool.empty_arenas;
  for (u32 i = first, end = first + pages; i < end;) {
    u16 e = a->map[i];
    u32 len = length(e), take = amber::min(len, end - i);
    if (e & span_dirty) pool.dirty_pages -= take;
    if (take < len) set_span(a, i + take, len - take, e & ~span_length_mask);
    i += take;
  }
  set_span(a, first, pages, 0);
  if (a->scan_from == first) a->scan_from = first + pages;
  a->free_pages -= pages;
  pool.used_pages += pages;
  return address_of(a, first);
}

// Gives dirty free spans back to the kernel until there are half the limit
// left, after the empty runs that classes keep. Arenas are visited newest
// first: the oldest are refilled first, so their free memory is the
// likeliest to be wanted again soon. A span dropped becomes clean and
// merges with its clean neighbours.
void purge() {
  if (purging) return;
  purging = true;
  release_empty_runs();
  u32 goal = dirty_limit() / 2;
  for (Arena* a = pool.last; a && pool.dirty_pages > goal; a = a->prev) {
    for (u32 i = arena_header_pages; i < arena_pages && pool.dirty_pages > goal;) {
      u16 e = a->map[i];
      u32 len = length(e);
      if (!free_dirty(e)) {
        i += len;
        continue;
      }
      drop_pages(address_of(a, i), len << page_shift);
      pool.dirty_pages -= len;
      u32 first = i, end = i + len;
      if (end < arena_pages && (a->map[end] & span_free)) end += length(a->map[end]);
      if (first > arena_header_pages && (a->map[first - 1] & span_free))
        first -= length(a->map[first - 1]);
      set_span(a, first, end - first, span_free);
      i = end;
    }
  }
  purging = false;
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
  if (after < arena_pages && free_dirty(a->map[after])) len += length(a->map[after]);
  if (first > arena_header_pages && free_dirty(a->map[first - 1])) {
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
  u32 extra = new_pages - pages;
  if (stretch(a, after, extra) < extra) return false;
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
