// Multibyte text to wide characters.
#include <stdlib.h>

#include "multibyte/code_set.h"

using amber::u32;
using amber::u8;
using amber::usize;
namespace mb = amber::mb;

extern "C" int mbtowc(wchar_t* pwc, const char* s, usize n) {
  if (!s) return 0;  // no shift states
  if (n == 0) return -1;
  const auto* p = reinterpret_cast<const u8*>(s);
  const mb::code_set cs = mb::current();
  const u8 c = p[0];
  auto single = [&] {
    if (pwc) *pwc = c;
    return c ? 1 : 0;
  };
  if (cs.single_byte() || c < mb::high_bit) return single();
  usize len;
  u32 set, value = 0;
  if (c == mb::ss2) {
    if (!cs.w2) return single();
    len = 1 + cs.w2;
    set = mb::set2;
  } else if (c == mb::ss3) {
    if (!cs.w3) return single();
    len = 1 + cs.w3;
    set = mb::set3;
  } else if (c < mb::cs1_first) {
    return single();
  } else {
    if (!cs.w1) return -1;
    len = cs.w1;
    set = mb::set1;
    value = c & mb::group_bits;
  }
  if (len > n) return -1;
  for (usize i = 1; i < len; ++i) {
    if (p[i] < mb::high_bit) return -1;
    value = (value << mb::group_shift) | (p[i] & mb::group_bits);
  }
  if (pwc) *pwc = static_cast<wchar_t>(value | set);
  return static_cast<int>(len);
}

extern "C" int mblen(const char* s, usize n) { return mbtowc(nullptr, s, n); }

// Each character is decoded with at most MB_CUR_MAX bytes (at least one).
// A null pwcs counts the wide characters of the whole string, whatever n.
extern "C" usize mbstowcs(wchar_t* pwcs, const char* s, usize n) {
  const u8 max = mb::current().max;
  const usize step = max ? max : 1;
  for (usize i = 0; !pwcs || i < n; ++i) {
    wchar_t wc;
    const int r = mbtowc(&wc, s, step);
    if (r < 0) return static_cast<usize>(-1);
    if (pwcs) pwcs[i] = wc;
    if (r == 0) return i;
    s += r;
  }
  return n;
}
