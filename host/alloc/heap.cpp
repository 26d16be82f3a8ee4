// The one home of the heap's state.
#include "alloc/heap.h"

#include <errno.h>

namespace host::alloc {

Run no_run;

namespace {

constexpr Heap initial_heap() {
  Heap h{};
  for (Run*& r : h.runs) r = &no_run;
  return h;
}

}  // namespace

constinit Heap heap = initial_heap();

void set_no_memory() { errno = ENOMEM; }

}  // namespace host::alloc
