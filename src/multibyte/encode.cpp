// Wide characters to multibyte text.
#include <stdlib.h>
#include <string.h>

#include "multibyte/code_set.h"

using amber::i32;
using amber::u32;
using amber::u8;
using amber::usize;
namespace mb = amber::mb;

namespace {

// The low seven bits of wc, then of wc shifted right by seven, and so on,
// into the last byte backwards, each with its high bit set.
inline void put_groups(u8* s, i32 wc, usize width) {
  for (usize i = width; i; --i) {
    s[i - 1] = static_cast<u8>(wc | mb::high_bit);
    wc >>= mb::group_shift;
  }
}

}  // namespace

// In a single-byte table only the values 0 to 255 have a multibyte form;
// in code set 0 of any table, no negative value has one.
extern "C" int wctomb(char* s, wchar_t wc) {
  if (!s) return 0;  // no shift states
  auto* out = reinterpret_cast<u8*>(s);
  const mb::code_set cs = mb::current();
  const i32 w = wc;
  const u32 set = static_cast<u32>(w) & mb::set_mask;
  if (cs.single_byte() || set == 0) {
    if (w < 0 || w > 0xff) return -1;
    if (!cs.single_byte() && w >= mb::cs1_first) return -1;  // a code-set-1 lead
    out[0] = static_cast<u8>(w);
    return 1;
  }
  switch (set) {
    case mb::set2:
      if (!cs.w2) return -1;
      out[0] = mb::ss2;
      put_groups(out + 1, w, cs.w2);
      return 1 + cs.w2;
    case mb::set3:
      if (!cs.w3) return -1;
      out[0] = mb::ss3;
      put_groups(out + 1, w, cs.w3);
      return 1 + cs.w3;
    default:  // code set 1
      if (!cs.w1) return -1;
      put_groups(out, w, cs.w1);
      return out[0] < mb::cs1_first ? -1 : cs.w1;
  }
}

// A character is stored only when all of its bytes fit in n; the NUL only
// when there is room for it. A null s counts the bytes of the whole string.
extern "C" usize wcstombs(char* s, const wchar_t* pwcs, usize n) {
  usize count = 0;
  for (;; ++pwcs) {
    if (*pwcs == 0) {
      if (s && count < n) s[count] = '\0';
      return count;
    }
    char scratch[mb::longest];
    const int len = wctomb(scratch, *pwcs);
    if (len < 0) return static_cast<usize>(-1);
    if (s) {
      if (count + len > n) return count;
      memcpy(s + count, scratch, len);
    }
    count += len;
  }
}
