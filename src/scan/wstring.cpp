// Wide-character fields (%C, %S): multibyte characters of the code sets the
// character table describes, stored as wchar_t.
#include "ctype/table.h"
#include "multibyte/code_set.h"
#include "scan/engine.h"

namespace scan {

namespace {

namespace mb = amber::mb;

inline constexpr int end_of_input = -1;
inline constexpr int invalid = 0;

// Reads one character into wc; the result is its length in bytes, or
// end_of_input, or invalid (the offending byte is given back, the bytes
// before it stay consumed).
template <class Source> int nextwc(Source& in, u32& wc) {
  int c = in.get();
  if (c == EOF) return end_of_input;
  const mb::code_set cs = mb::current();
  int follow;  // bytes after the first
  int length;
  if (cs.single_byte() || c < mb::high_bit ||
      (c < mb::cs1_first && c != mb::ss2 && c != mb::ss3)) {
    wc = u32(c);
    return 1;
  }
  if (c == mb::ss2 || c == mb::ss3) {
    follow = c == mb::ss2 ? cs.w2 : cs.w3;
    if (follow == 0) {
      in.unget(c);
      return invalid;
    }
    wc = c == mb::ss2 ? mb::set2 : mb::set3;
    length = follow + 1;
  } else {
    if (cs.w1 == 0) {
      in.unget(c);
      return invalid;
    }
    follow = cs.w1 - 1;
    wc = mb::set1 | (u32(c) & mb::group_bits);
    length = cs.w1;
  }
  u32 bits = wc & mb::set_mask;
  u32 groups = wc & ~mb::set_mask;
  for (int i = 0; i < follow; ++i) {
    int b = in.get();
    if (b == EOF || b < mb::high_bit) {
      in.unget(b);
      return invalid;
    }
    groups = (groups << mb::group_shift) | (u32(b) & mb::group_bits);
  }
  wc = bits | (groups & ~mb::set_mask);
  return length;
}

}  // namespace

template <class Source>
int wstring(Source& in, arguments& args, bool stow, int type, int width) {
  u32* out = stow ? static_cast<u32*>(args.next()) : nullptr;
  int n = 0;
  for (;;) {
    u32 wc;
    int r = nextwc(in, wc);
    if (r == end_of_input) {
      flag_eof = true;
      --chcount;  // end of input is not a character consumed
      break;
    }
    if (r == invalid) break;
    if (type == 'S' && wc < 128 && (amber::ctype::class_of(int(wc)) & amber::ctype::space)) {
      in.unget(int(wc));
      break;
    }
    if (out) out[n] = wc;
    if (++n == width) break;
  }
  if (n == 0) return 0;
  if (out && type == 'S') out[n] = 0;
  return 1;
}

template int wstring(string_source& in, arguments& args, bool stow, int type, int width);
template int wstring(stream_source& in, arguments& args, bool stow, int type, int width);

}  // namespace scan
