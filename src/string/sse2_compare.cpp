// SSE2 comparisons. memcmp reads only inside its n bytes; strcmp reads a
// block only while both blocks lie inside the pages of their first bytes,
// and steps byte by byte across page ends.
#pragma GCC target("sse2")

#include "string/sse2_forms.h"
#include "string/vector.h"

namespace amber::sse2 {
namespace {

using vec::load;
using vec::v16;

constexpr u32 all16 = 0xffff;

inline int order(u8 a, u8 b) { return a == b ? 0 : a < b ? -1 : 1; }

inline int order_at(const u8* x, const u8* y, usize i) { return order(x[i], y[i]); }

// A byte of the result is zero where the strings differ or a ends.
inline v16 stop_bytes(v16 a, v16 b) { return vec::min_u8(a, a == b); }

}  // namespace

// n >= 16. Up to 64 bytes: a few overlapping blocks, checked together and,
// when they differ, in the order of their addresses. Longer: 64 bytes a
// pass, then 16, then the last 16 (overlapping bytes known to be equal).
int memcmp(const void* a, const void* b, usize n) {
  auto* x = static_cast<const u8*>(a);
  auto* y = static_cast<const u8*>(b);
  auto differs = [&](usize at, u32& m) {
    m = vec::eq_mask(load(x + at), load(y + at));
    return m != all16;
  };
  u32 m;
  if (n <= 32) {
    const v16 e0 = load(x) == load(y), e1 = load(x + n - 16) == load(y + n - 16);
    if (vec::mask(e0 & e1) == all16) return 0;
    if (differs(0, m)) return order_at(x, y, vec::first_bit(~m));
    differs(n - 16, m);
    return order_at(x, y, n - 16 + vec::first_bit(~m));
  }
  if (n <= 64) {
    const v16 e0 = load(x) == load(y), e1 = load(x + 16) == load(y + 16);
    const v16 e2 = load(x + n - 32) == load(y + n - 32);
    const v16 e3 = load(x + n - 16) == load(y + n - 16);
    if (vec::mask(e0 & e1 & e2 & e3) == all16) return 0;
    const usize lo = min<usize>(16, n - 32), hi = max<usize>(16, n - 32);
    const usize starts[] = {0, lo, hi, n - 16};
    for (const usize at : starts)
      if (differs(at, m)) return order_at(x, y, at + vec::first_bit(~m));
  }
  usize i = 0;
  for (; n - i >= 64; i += 64) {
    const v16 e0 = load(x + i) == load(y + i);
    const v16 e1 = load(x + i + 16) == load(y + i + 16);
    const v16 e2 = load(x + i + 32) == load(y + i + 32);
    const v16 e3 = load(x + i + 48) == load(y + i + 48);
    if (vec::mask(e0 & e1 & e2 & e3) != all16) break;
  }
  for (; n - i >= 16; i += 16) {
    const u32 m = vec::eq_mask(load(x + i), load(y + i));
    if (m != all16) return order_at(x, y, i + vec::first_bit(~m));
  }
  if (i < n) {
    // The last 16 bytes, overlapping bytes already known to be equal.
    i = n - 16;
    const u32 m = vec::eq_mask(load(x + i), load(y + i));
    if (m != all16) return order_at(x, y, i + vec::first_bit(~m));
  }
  return 0;
}

int strcmp(const char* a, const char* b) {
  auto* x = reinterpret_cast<const u8*>(a);
  auto* y = reinterpret_cast<const u8*>(b);
  if (x == y) return 0;
  const v16 zero{};
  for (;;) {
    // Bytes until the nearer page end of the two strings: blocks of 64,
    // then of 16, then single bytes up to it.
    uptr left = vec::page_size - max(vec::page_offset(x), vec::page_offset(y));
    for (; left >= 64; left -= 64, x += 64, y += 64) {
      const v16 r0 = stop_bytes(load(x), load(y));
      const v16 r1 = stop_bytes(load(x + 16), load(y + 16));
      const v16 r2 = stop_bytes(load(x + 32), load(y + 32));
      const v16 r3 = stop_bytes(load(x + 48), load(y + 48));
      const v16 all = vec::min_u8(vec::min_u8(r0, r1), vec::min_u8(r2, r3));
      if (vec::eq_mask(all, zero) == 0) continue;
      const v16 parts[4] = {r0, r1, r2, r3};
      for (usize k = 0;; ++k) {
        const u32 m = vec::eq_mask(parts[k], zero);
        if (m) return order_at(x, y, k * 16 + vec::first_bit(m));
      }
    }
    for (; left >= 16; left -= 16, x += 16, y += 16) {
      const u32 m = vec::eq_mask(stop_bytes(load(x), load(y)), zero);
      if (m) return order_at(x, y, vec::first_bit(m));
    }
    for (; left; --left, ++x, ++y)
      if (*x != *y || !*x) return order(*x, *y);
  }
}

}  // namespace amber::sse2
