// Character, string and scan-set fields (%c, %s, %[).
#include "ctype/table.h"
#include "scan/engine.h"

namespace scan {

namespace {

using amber::usize;

bool is_space(int c) { return amber::ctype::class_of(c) & amber::ctype::space; }

}  // namespace

template <class Source>
int string(Source& in, arguments& args, bool stow, int type, int width,
           const scan_set* set) {
  byte* out = stow ? static_cast<byte*>(args.next()) : nullptr;
  const auto accepts = [&](int c) {
    return type == 'c' || (type == 's' ? !is_space(c) : set->accepts(c));
  };
  int n = 0;
  for (;;) {
    // The run in the buffer, moved at once; a string source ends at its
    // zero byte.
    const byte* p = in.bytes();
    const int room = amber::min(in.available(), width - n);
    int k = 0;
    while (k < room && (!Source::is_text || p[k] != 0) && accepts(p[k])) ++k;
    if (out) __builtin_memcpy(out + n, p, usize(k));
    in.take(k);
    n += k;
    if (n == width) break;  // full: nothing more is read
    if (k < room) {
      // Stopped on a byte that is not taken, or on the end of a string.
      if (Source::is_text && p[k] == 0) flag_eof = true;
      break;
    }
    // The buffer ran out: the slow get refills it.
    int c = in.get();
    if (c == EOF) {
      flag_eof = true;
      --chcount;  // end of input is not a character consumed
      break;
    }
    if (!accepts(c)) {
      in.unget(c);
      break;
    }
    if (out) out[n] = byte(c);
    if (++n == width) break;
  }
  if (n == 0) return 0;
  if (out && type != 'c') out[n] = 0;
  return 1;
}

template int string(string_source& in, arguments& args, bool stow, int type, int width,
           const scan_set* set);
template int string(stream_source& in, arguments& args, bool stow, int type, int width,
           const scan_set* set);

}  // namespace scan
