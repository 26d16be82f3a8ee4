// S: a string of wchar_t converted character by character with wctomb; a
// precision bounds the bytes and never splits a character; a width pads
// with blanks.
#include <stdlib.h>

#include "print/compose.h"

namespace print {
namespace {

constexpr int null_wide_text[] = {'(', 'n', 'u', 'l', 'l', ')', 0};

}  // namespace

bool store_wide_string(output& o, directive& d, const int* str, char* work) {
  if (str == nullptr) str = null_wide_text;
  const bool bounded = d.has(precision_given);
  if (d.width > 0 && !d.has(left)) {
    // First pass: the bytes the second pass will store.
    long total = 0;
    for (const int* p = str; *p != 0; ++p) {
      int n = wctomb(work, wchar_t(*p));
      if (n <= 0) continue;
      if (bounded && total + n > d.precision) break;
      total += n;
    }
    if (total < d.width) {
      unsigned pad = unsigned(d.width - total);
      if (!o.fill(blanks, pad)) return false;
      o.count += pad;
    }
    d.width = 0;
  }
  long room = bounded ? d.precision : 0x7fffffffL;
  long stored = 0;
  for (const int* p = str; *p != 0; ++p) {
    int n = wctomb(work, wchar_t(*p));
    if (n <= 0) continue;
    if (n > room) break;
    if (!o.put(work, unsigned(n))) return false;
    o.count += n;
    room -= n;
    stored += n;
  }
  if (stored < d.width) {
    unsigned pad = unsigned(d.width - stored);
    if (!o.fill(blanks, pad)) return false;
    o.count += pad;
  }
  return true;
}

}  // namespace print
