#include "fuzz/runtime/coverage.h"

#include "fuzz/runtime/linux.h"

extern "C" char *getenv(const char *name);

namespace fz {

namespace {
amber::u8 private_map[map_size];

// Spreads the return address over the map: nearby blocks differ in low
// bits only, which the multiply moves into the index bits.
inline amber::u32 location(amber::uptr pc) {
  amber::u32 x = static_cast<amber::u32>(pc);
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  return x & (map_size - 1);
}

bool parse_id(const char *text, long &id) {
  if (!text || !*text) return false;
  long v = 0;
  for (; *text; ++text) {
    if (*text < '0' || *text > '9' || v > 0x7fffffff / 10) return false;
    v = v * 10 + (*text - '0');
  }
  id = v;
  return true;
}
}  // namespace

amber::u8 *map = private_map;
amber::u32 previous;

bool attach_map() {
  long id;
  if (!parse_id(getenv("__AFL_SHM_ID"), id)) return false;
  long address = 0;
  long r = sys(call::ipc, ipc_shmat, id, 0, reinterpret_cast<long>(&address), 0);
  if (failed(r) || address == 0 || address == -1) return false;
  map = reinterpret_cast<amber::u8 *>(address);
  return true;
}

}  // namespace fz

// gcc's -fsanitize-coverage=trace-pc calls this at the start of every basic
// block of the instrumented library and host. The edge from the previous
// block is counted; the shift keeps A->B apart from B->A.
extern "C" __attribute__((visibility("default"))) void __sanitizer_cov_trace_pc() {
  amber::u32 here = fz::location(reinterpret_cast<amber::uptr>(__builtin_return_address(0)));
  ++fz::map[here ^ fz::previous];
  fz::previous = here >> 1;
}
