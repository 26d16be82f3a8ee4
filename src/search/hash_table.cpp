// The process's one hash table of string keys: open addressing with double
// hashing over a power-of-two number of slots. Keys and data are the
// caller's pointers, stored as given.
#include <search.h>
#include <stdlib.h>
#include <string.h>

#include "search/hash_functions.h"
#include "support/export.h"

using namespace search;

namespace {

static_assert(sizeof(ENTRY) == 8);

ENTRY* table;  // length slots; a null key marks an empty slot
u32 length;    // a power of two
int m;         // log2(length)
u32 count;     // occupied slots, at most length - 1

}  // namespace

// The table has the smallest power of two of slots above nel. A table made
// earlier without hdestroy is released first, so the new one starts empty.
extern "C" int _hcreate(size_t nel) {
  int n = static_cast<int>(nel);
  if (n <= 0) return 0;
  if (table) _hdestroy();
  u32 slots = 1;
  int bits = 0;
  for (u32 rest = static_cast<u32>(n); rest; rest >>= 1) {
    slots <<= 1;
    ++bits;
  }
  table = static_cast<ENTRY*>(_libc_calloc(slots, sizeof(ENTRY)));
  if (!table) return 0;
  length = slots;
  m = bits;
  count = 0;
  return 1;
}
AMBER_WEAK_ALIAS(_hcreate, hcreate);

extern "C" void _hdestroy(void) {
  if (table) _libc_free(table);
  table = nullptr;
  count = 0;
}
AMBER_WEAK_ALIAS(_hdestroy, hdestroy);

// Any action other than FIND enters the item when its key is absent; a key
// already present keeps the data first stored with it.
extern "C" ENTRY* _hsearch(ENTRY item, ACTION action) {
  if (!table) return nullptr;
  u32 h = scramble(crunch(item.key));
  u32 i = hashm(h, m);
  if (table[i].key) {
    if (strcmp(table[i].key, item.key) == 0) return &table[i];
    u32 step = hash2m(h, m), mask = length - 1;
    for (;;) {
      i = (i + step) & mask;
      if (!table[i].key) break;
      if (strcmp(table[i].key, item.key) == 0) return &table[i];
    }
  }
  if (action == FIND || count == length - 1) return nullptr;
  ++count;
  table[i] = item;
  return &table[i];
}
AMBER_WEAK_ALIAS(_hsearch, hsearch);
