// SSE2 searches for a byte. Every load is an aligned 16-byte block that
// holds a byte still to be examined, or four such blocks when all four lie
// in the page of the first; aligned blocks never cross a page, so nothing
// is read from a page the arguments do not reach.
#pragma GCC target("sse2")

#include "string/sse2_forms.h"
#include "string/vector.h"

namespace amber::sse2 {
namespace {

using vec::load_aligned;
using vec::v16;

constexpr uptr group = 64;

inline const u8* align_down(const void* p) {
  return reinterpret_cast<const u8*>(reinterpret_cast<uptr>(p) & ~(vec::width - 1));
}
inline uptr misalign(const void* p) { return reinterpret_cast<uptr>(p) & (vec::width - 1); }
// Bytes from the aligned p to the end of its page: a multiple of 16.
inline uptr room(const u8* p) { return vec::page_size - vec::page_offset(p); }

// Index of the first block of four whose mask is non-zero, plus its bit.
inline u32 first_in_group(const u32 (&m)[4]) {
  for (u32 k = 0;; ++k)
    if (m[k]) return k * 16 + vec::first_bit(m[k]);
}

}  // namespace

usize strlen(const char* s) {
  const v16 zero{};
  const u8* p = align_down(s);
  u32 m = vec::eq_mask(load_aligned(p), zero) >> misalign(s);
  if (m) return vec::first_bit(m);
  auto found = [&](const u8* at, u32 bits) {
    return static_cast<usize>(at - reinterpret_cast<const u8*>(s)) + bits;
  };
  // Groups of four blocks while they fit in the page, then single blocks up
  // to its end.
  for (p += 16;;) {
    uptr left = room(p);
    for (; left >= group; left -= group, p += group) {
      const v16 a = load_aligned(p), b = load_aligned(p + 16);
      const v16 c = load_aligned(p + 32), d = load_aligned(p + 48);
      const v16 low = vec::min_u8(vec::min_u8(a, b), vec::min_u8(c, d));
      if (vec::eq_mask(low, zero)) {
        const u32 ms[4] = {vec::eq_mask(a, zero), vec::eq_mask(b, zero),
                           vec::eq_mask(c, zero), vec::eq_mask(d, zero)};
        return found(p, first_in_group(ms));
      }
    }
    for (; left; left -= 16, p += 16) {
      m = vec::eq_mask(load_aligned(p), zero);
      if (m) return found(p, vec::first_bit(m));
    }
  }
}

char* strchr(const char* s, int c) {
  const u8 want = static_cast<u8>(c);
  const v16 zero{}, cv = vec::splat(want);
  auto hits = [&](v16 v) { return (v == cv) | (v == zero); };
  auto result = [&](const u8* at) {
    return *at == want ? const_cast<char*>(reinterpret_cast<const char*>(at)) : nullptr;
  };
  const u8* p = align_down(s);
  u32 m = vec::mask(hits(load_aligned(p))) >> misalign(s);
  if (m) return result(reinterpret_cast<const u8*>(s) + vec::first_bit(m));
  for (p += 16;;) {
    uptr left = room(p);
    for (; left >= group; left -= group, p += group) {
      const v16 a = hits(load_aligned(p)), b = hits(load_aligned(p + 16));
      const v16 c2 = hits(load_aligned(p + 32)), d = hits(load_aligned(p + 48));
      if (vec::mask(a | b | c2 | d)) {
        const u32 ms[4] = {vec::mask(a), vec::mask(b), vec::mask(c2), vec::mask(d)};
        return result(p + first_in_group(ms));
      }
    }
    for (; left; left -= 16, p += 16) {
      m = vec::mask(hits(load_aligned(p)));
      if (m) return result(p + vec::first_bit(m));
    }
  }
}

void* memchr(const void* s, int c, usize n) {
  if (n == 0) return nullptr;
  const v16 cv = vec::splat(static_cast<u8>(c));
  // `left` counts the bytes of the argument from p on; a hit at or beyond
  // it lies outside the argument.
  auto result = [](const u8* at, u32 pos, usize left) -> void* {
    return pos < left ? const_cast<u8*>(at + pos) : nullptr;
  };
  const uptr off = misalign(s);
  const u8* p = align_down(s);
  u32 m = vec::eq_mask(load_aligned(p), cv) >> off;
  if (m) return result(static_cast<const u8*>(s), vec::first_bit(m), n);
  const usize first = vec::width - off;
  if (n <= first) return nullptr;
  usize left = n - first;
  for (p += 16;;) {
    uptr in_page = room(p);
    for (; in_page >= group; in_page -= group, p += group, left -= group) {
      const v16 a = load_aligned(p) == cv, b = load_aligned(p + 16) == cv;
      const v16 c2 = load_aligned(p + 32) == cv, d = load_aligned(p + 48) == cv;
      if (vec::mask(a | b | c2 | d)) {
        const u32 ms[4] = {vec::mask(a), vec::mask(b), vec::mask(c2), vec::mask(d)};
        return result(p, first_in_group(ms), left);
      }
      if (left <= group) return nullptr;
    }
    for (; in_page; in_page -= 16, p += 16, left -= 16) {
      m = vec::eq_mask(load_aligned(p), cv);
      if (m) return result(p, vec::first_bit(m), left);
      if (left <= 16) return nullptr;
    }
  }
}

}  // namespace amber::sse2
