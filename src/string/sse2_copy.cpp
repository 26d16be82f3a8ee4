// SSE2 copies and fills of 16 bytes or more: up to 64 bytes as a few
// overlapping loads that all come before the stores (so overlap is harmless), longer blocks as aligned
// 64-byte stores with the unaligned ends kept in registers.
#pragma GCC target("sse2")
#pragma GCC optimize("no-tree-loop-distribute-patterns")

#include "string/sse2_forms.h"
#include "string/vector.h"

namespace amber::sse2 {
namespace {

using vec::load;
using vec::store;
using vec::store_aligned;
using vec::v16;

constexpr usize small_limit = 64;

// 16 <= n <= 64 bytes; every load happens before the first store.
inline void copy_small(u8* d, const u8* s, usize n) {
  if (n <= 32) {
    const v16 a = load(s), b = load(s + n - 16);
    store(d, a);
    store(d + n - 16, b);
  } else {
    const v16 a = load(s), b = load(s + 16);
    const v16 c = load(s + n - 32), e = load(s + n - 16);
    store(d, a);
    store(d + 16, b);
    store(d + n - 32, c);
    store(d + n - 16, e);
  }
}

// n > 64, lowest address first. Safe when d is at or below s: every block
// is loaded before the store that could reach it.
inline void copy_forward(u8* d, const u8* s, usize n) {
  const v16 head = load(s);
  const v16 t0 = load(s + n - 64), t1 = load(s + n - 48);
  const v16 t2 = load(s + n - 32), t3 = load(s + n - 16);
  usize i = vec::width - (reinterpret_cast<uptr>(d) & (vec::width - 1));
  for (; n - i > 64; i += 64) {
    const v16 a = load(s + i), b = load(s + i + 16);
    const v16 c = load(s + i + 32), e = load(s + i + 48);
    store_aligned(d + i, a);
    store_aligned(d + i + 16, b);
    store_aligned(d + i + 32, c);
    store_aligned(d + i + 48, e);
  }
  store(d + n - 64, t0);
  store(d + n - 48, t1);
  store(d + n - 32, t2);
  store(d + n - 16, t3);
  store(d, head);
}

// n > 64, highest address first, for d above an overlapping s.
inline void copy_backward(u8* d, const u8* s, usize n) {
  const v16 h0 = load(s), h1 = load(s + 16), h2 = load(s + 32), h3 = load(s + 48);
  const v16 tail = load(s + n - 16);
  usize j = n - (reinterpret_cast<uptr>(d + n) & (vec::width - 1));
  while (j > 64) {
    j -= 64;
    const v16 a = load(s + j), b = load(s + j + 16);
    const v16 c = load(s + j + 32), e = load(s + j + 48);
    store_aligned(d + j + 48, e);
    store_aligned(d + j + 32, c);
    store_aligned(d + j + 16, b);
    store_aligned(d + j, a);
  }
  store(d + n - 16, tail);
  store(d + 48, h3);
  store(d + 32, h2);
  store(d + 16, h1);
  store(d, h0);
}

}  // namespace

void* memcpy(void* dst, const void* src, usize n) {
  auto* d = static_cast<u8*>(dst);
  auto* s = static_cast<const u8*>(src);
  if (n <= small_limit)
    copy_small(d, s, n);
  else
    copy_forward(d, s, n);
  return dst;
}

void* memmove(void* dst, const void* src, usize n) {
  auto* d = static_cast<u8*>(dst);
  auto* s = static_cast<const u8*>(src);
  if (n <= small_limit)
    copy_small(d, s, n);
  else if (static_cast<usize>(d - s) >= n)  // d below s, or no overlap
    copy_forward(d, s, n);
  else
    copy_backward(d, s, n);
  return dst;
}

void* memset(void* dst, int c, usize n) {
  auto* d = static_cast<u8*>(dst);
  const u8 b = static_cast<u8>(c);
  const v16 v = vec::splat(b);
  if (n <= 32) {
    store(d, v);
    store(d + n - 16, v);
    return dst;
  }
  store(d, v);
  store(d + 16, v);
  store(d + n - 32, v);
  store(d + n - 16, v);
  if (n <= small_limit) return dst;
  u8* p = d + vec::width - (reinterpret_cast<uptr>(d) & (vec::width - 1));
  u8* const end = d + n - 32;  // the last 32 bytes are stored already
  for (; end - p >= 64; p += 64) {
    store_aligned(p, v);
    store_aligned(p + 16, v);
    store_aligned(p + 32, v);
    store_aligned(p + 48, v);
  }
  for (; p < end; p += 16) store_aligned(p, v);
  return dst;
}

}  // namespace amber::sse2
