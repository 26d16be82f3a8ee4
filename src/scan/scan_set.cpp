// The scan set of a %[ directive.
#include "scan/engine.h"

namespace scan {

const char* setup(const char* format, scan_set& set) {
  const byte* p = reinterpret_cast<const byte*>(format);
  u8 member = 0;
  if (*p == '^') {
    member = 1;
    ++p;
  }
  __builtin_memset(set.rejects, member ^ 1, sizeof set.rejects);
  // A ']' or '-' first is an ordinary member.
  if (*p == ']' || *p == '-') set.rejects[*p++] = member;
  for (; *p != ']'; ++p) {
    if (*p == 0) return nullptr;
    if (*p == '-' && p[1] != ']' && p[-1] < p[1]) {
      for (int c = p[-1]; c <= p[1]; ++c) set.rejects[c] = member;
      ++p;  // the range's right end is done
    } else {
      set.rejects[*p] = member;
    }
  }
  return reinterpret_cast<const char*>(p + 1);
}

}  // namespace scan
