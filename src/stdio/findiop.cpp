// Finding a free stream record, growing the chain by blocks of 8.
#include <stdlib.h>
#include <string.h>

#include "stdio/stream.h"

using stdio::Link;

namespace {

// One allocation: the link, its records and their end pointers.
struct Block {
  Link link;
  FILE iobs[stdio::block_streams];
  unsigned char* ends[stdio::block_streams];
};
static_assert(sizeof(Block) == 16 + 8 * 16 + 8 * 4);

FILE* take(FILE* f) {
  f->_cnt = 0;
  f->_ptr = nullptr;
  f->_base = nullptr;
  return f;
}

}  // namespace

extern "C" FILE* _findiop(void) {
  Link* last = &__first_link;
  for (Link* l = &__first_link; l != nullptr; l = l->next) {
    for (FILE *f = l->iobs, *e = l->iobs + l->count; f < e; ++f)
      if (f->_flag == 0) return take(f);
    last = l;
  }
  auto* b = static_cast<Block*>(_libc_malloc(sizeof(Block)));
  if (b == nullptr) return nullptr;
  memset(b, 0, sizeof(Block));
  b->link = {b->iobs, b->ends, stdio::block_streams, nullptr};
  last->next = &b->link;
  return b->iobs;
}
