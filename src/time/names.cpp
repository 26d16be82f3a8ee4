// The name-storing rule. A buffer of the host's is known to hold at least
// its current text, so a name no longer than that text is stored in place;
// a buffer allocated here is known by its size, so a zone whose names are
// longer than the host's buffers allocates once, not at every call. A buffer
// a longer name replaces stays valid (see OwnName).
#include "time/names.h"

#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "time/zone_state.h"

namespace amber::dates {

namespace {

constexpr usize padded = 3;  // names are stored with at least 3 characters

bool fits(int slot, usize len) {
  const OwnName& own = zone.names[slot];
  if (_tzname[slot] == own.buffer && own.buffer) return max(len, padded) < own.size;
  return len <= strlen(_tzname[slot]);
}

}  // namespace

bool store_name(int slot, const char* name, usize len) {
  char* buf = _tzname[slot];
  if (!fits(slot, len)) {
    const usize size = max(len, padded) + 1;
    void** block = static_cast<void**>(_libc_malloc(sizeof(void*) + size));
    if (!block) return false;
    *block = zone.names[slot].block;
    buf = reinterpret_cast<char*>(block + 1);
    zone.names[slot] = {buf, size, block};
    _tzname[slot] = buf;
  }
  memmove(buf, name, len);
  for (; len < padded; ++len) buf[len] = ' ';
  buf[len] = '\0';
  return true;
}

bool store_name(int slot, const char* name) {
  return store_name(slot, name, strlen(name));
}

void set_name(int slot, const char (&fixed)[4]) {
  memcpy(_tzname[slot], fixed, sizeof fixed);
}

}  // namespace amber::dates
