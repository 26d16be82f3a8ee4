// Character, string and scan-set fields (%c, %s, %[).
#include "ctype/table.h"
#include "scan/engine.h"

namespace scan {

int string(source& in, arguments& args, bool stow, int type, int width,
           const scan_set* set) {
  byte* out = stow ? static_cast<byte*>(args.next()) : nullptr;
  int n = 0;
  int c = in.get();
  while (c != EOF) {
    if (type == 's' && (amber::ctype::class_of(c) & amber::ctype::space)) break;
    if (type == '[' && !set->accepts(c)) break;
    if (out) out[n] = byte(c);
    if (++n == width) break;  // full: nothing more is read
    c = in.get();
  }
  if (c == EOF) {
    flag_eof = true;
    --chcount;  // end of input is not a character consumed
  } else if (n < width) {
    in.unget(c);
  }
  if (n == 0) return 0;
  if (out && type != 'c') out[n] = 0;
  return 1;
}

}  // namespace scan
