// Runs of the small-block heap: carving blocks, moving between a class's
// list of runs with room, and going back to the page pool when empty.
#include "alloc/heap.h"

namespace host::alloc {
namespace {

void push_front(Run* r) {
  Run*& head = heap.runs[r->cls];
  r->prev = nullptr;
  r->next = head == &no_run ? nullptr : head;
  if (r->next) r->next->prev = r;
  head = r;
  r->listed = 1;
}

// A run that gained room goes after the head, which keeps serving until it
// is full: a single free into a full run does not change the run in use.
void push_second(Run* r) {
  Run* head = heap.runs[r->cls];
  if (head == &no_run) return push_front(r);
  r->prev = head;
  r->next = head->next;
  if (r->next) r->next->prev = r;
  head->next = r;
  r->listed = 1;
}

void unlist(Run* r) {
  if (r->prev)
    r->prev->next = r->next;
  else
    heap.runs[r->cls] = r->next ? r->next : &no_run;
  if (r->next) r->next->prev = r->prev;
  r->listed = 0;
}

Run* new_run(u32 cls) {
  u32 pages = run_shape.pages[cls];
  Arena* arena;
  char* at = take_pages(pages, arena);
  if (!at) return nullptr;
  auto* r = reinterpret_cast<Run*>(at);
  r->free = nullptr;
  r->bump = at + run_blocks_offset;
  r->end = r->bump + run_shape.capacity[cls] * class_block(cls);
  r->arena = arena;
  r->live = 0;
  r->cls = static_cast<u8>(cls);
  push_front(r);
  return r;
}

void* carve(Run* r, u32 cls, u32 block) {
  auto* h = reinterpret_cast<Header*>(r->bump);
  r->bump += block;
  ++r->live;
  h->run = r;
  h->tag = tag_small_used | cls;
  return h + 1;
}

}  // namespace

void* refill(u32 cls) {
  u32 block = class_block(cls);
  for (Run* r = heap.runs[cls]; r != &no_run; r = heap.runs[cls]) {
    if (FreeBlock* b = r->free) {
      r->free = b->next;
      ++r->live;
      header_of(b)->tag = tag_small_used | cls;
      return b;
    }
    if (r->bump < r->end) return carve(r, cls, block);
    unlist(r);  // full: it comes back when a block of it is freed
  }
  Run* r = new_run(cls);
  if (!r) {
    set_no_memory();
    return nullptr;
  }
  return carve(r, cls, block);
}

void release_empty_runs() {
  for (u32 cls = 0; cls < class_count; ++cls) {
    Run* r = heap.runs[cls];
    if (r == &no_run || r->live) continue;
    unlist(r);
    give_pages(r->arena, reinterpret_cast<char*>(r), run_shape.pages[cls]);
  }
}

void run_changed(Run* r) {
  // An empty run goes back to the pool unless it is the one the class is
  // allocating from: a class that frees and allocates one block over and
  // over keeps its run.
  if (r->live == 0 && heap.runs[r->cls] != r) {
    if (r->listed) unlist(r);
    give_pages(r->arena, reinterpret_cast<char*>(r), run_shape.pages[r->cls]);
    return;
  }
  if (!r->listed) push_second(r);
}

}  // namespace host::alloc
