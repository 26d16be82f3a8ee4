// SSE2 searches for a byte. The first bytes are unaligned loads only where
// they lie in the page of the first byte (64 of them, or 16; otherwise one
// aligned load, shifted); after that every load is an aligned 16-byte block
// that holds a byte still to be examined, or four such blocks while all
// four lie in the page of the first. Aligned blocks never cross a page, so
// nothing is read from a page the arguments do not reach.
#pragma GCC target("sse2")

#include "string/sse2_forms.h"
#include "string/vector.h"

namespace amber::sse2 {
namespace {

using vec::load;
using vec::load_aligned;
using vec::v16;

constexpr uptr group = 64;

inline const u8* align_down(const void* p) {
  return reinterpret_cast<const u8*>(reinterpret_cast<uptr>(p) & ~(vec::width - 1));
}
inline uptr misalign(const void* p) { return reinterpret_cast<uptr>(p) & (vec::width - 1); }

// Bytes from the aligned p to the end of its page: a multiple of 16.
inline uptr room(const u8* p) { return vec::page_size - vec::page_offset(p); }

// Whether 16 bytes from p lie in p's page.
inline bool block_fits_page(const void* p) {
  return vec::page_offset(p) <= vec::page_size - vec::width;
}

// Index of the first block of four whose mask is non-zero, plus its bit.
inline u32 first_in_group(const u32 (&m)[4]) {
  for (u32 k = 0;; ++k)
    if (m[k]) return k * 16 + vec::first_bit(m[k]);
}

// The bits of the first 16 bytes from s that `test` marks, s's own first.
template <typename Test>
inline u32 first_block(const u8* s, Test test) {
  if (block_fits_page(s)) return vec::mask(test(load(s)));
  return vec::mask(test(load_aligned(align_down(s)))) >> misalign(s);
}

// The first zero byte from the aligned p on.
[[gnu::noipa]] const u8* zero_from(const u8* p) {
  const v16 zero{};
  for (;;) {
    uptr left = room(p);
    for (; left >= group; left -= group, p += group) {
      const v16 a = load_aligned(p), b = load_aligned(p + 16);
      const v16 c = load_aligned(p + 32), d = load_aligned(p + 48);
      const v16 low = vec::min_u8(vec::min_u8(a, b), vec::min_u8(c, d));
      if (vec::eq_mask(low, zero)) {
        const u32 ms[4] = {vec::eq_mask(a, zero), vec::eq_mask(b, zero),
                           vec::eq_mask(c, zero), vec::eq_mask(d, zero)};
        return p + first_in_group(ms);
      }
    }
    for (; left; left -= 16, p += 16) {
      const u32 m = vec::eq_mask(load_aligned(p), zero);
      if (m) return p + vec::first_bit(m);
    }
  }
}

// The first byte from the aligned p on that is `want` or zero.
[[gnu::noipa]] const u8* hit_or_zero_from(const u8* p, u8 want) {
  const v16 zero{}, cv = vec::splat(want);
  auto hits = [&](v16 v) { return (v == cv) | (v == zero); };
  for (;;) {
    uptr left = room(p);
    for (; left >= group; left -= group, p += group) {
      const v16 a = hits(load_aligned(p)), b = hits(load_aligned(p + 16));
      const v16 c = hits(load_aligned(p + 32)), d = hits(load_aligned(p + 48));
      if (vec::mask(a | b | c | d)) {
        const u32 ms[4] = {vec::mask(a), vec::mask(b), vec::mask(c), vec::mask(d)};
        return p + first_in_group(ms);
      }
    }
    for (; left; left -= 16, p += 16) {
      const u32 m = vec::mask(hits(load_aligned(p)));
      if (m) return p + vec::first_bit(m);
    }
  }
}

// The first byte equal to want among the `left` bytes from the aligned p.
// Runs of whole groups that end before the last byte need no bounds test
// (two groups a pass while two remain); the group or blocks that hold the
// last byte test each hit against it.
[[gnu::noipa]] const u8* hit_from(const u8* p, u8 want, usize left) {
  const v16 cv = vec::splat(want);
  auto found = [&](u32 pos) { return pos < left ? p + pos : nullptr; };
  auto hits = [&](const u8* q) { return load_aligned(q) == cv; };
  // The masks of the group at q, when some byte of it is want.
  auto group_hits = [&](const u8* q, u32 (&ms)[4]) {
    const v16 a = hits(q), b = hits(q + 16), c = hits(q + 32), d = hits(q + 48);
    if (!vec::mask(vec::either(vec::either(a, b), vec::either(c, d)))) return false;
    ms[0] = vec::mask(a);
    ms[1] = vec::mask(b);
    ms[2] = vec::mask(c);
    ms[3] = vec::mask(d);
    return true;
  };
  u32 ms[4];
  for (;;) {
    const uptr in_page = room(p);
    const usize run = min<usize>(in_page, left - 1) & ~(group - 1);
    const u8* const stop = p + run;
    for (; static_cast<usize>(stop - p) >= 2 * group; p += 2 * group) {
      const v16 a = vec::either(hits(p), hits(p + 16));
      const v16 b = vec::either(hits(p + 32), hits(p + 48));
      const v16 c = vec::either(hits(p + 64), hits(p + 80));
      const v16 d = vec::either(hits(p + 96), hits(p + 112));
      if (vec::mask(vec::either(vec::either(a, b), vec::either(c, d)))) break;
    }
    // After a hit in the pair of groups, the groups again, one at a time:
    // the pointer is hidden from the compiler so that it reloads the blocks
    // rather than keep eight comparisons (more than the registers) alive.
    asm("" : "+r"(p));
    if (static_cast<usize>(stop - p) >= 2 * group) {
      if (group_hits(p, ms)) return p + first_in_group(ms);
      if (group_hits(p + group, ms)) return p + group + first_in_group(ms);
      __builtin_unreachable();  // the pair held a hit
    }
    if (p != stop) {
      if (group_hits(p, ms)) return p + first_in_group(ms);
      p += group;
    }
    left -= run;
    if (in_page - run >= group) {
      // left <= 64: the last group
      return group_hits(p, ms) ? found(first_in_group(ms)) : nullptr;
    }
    for (uptr rest = in_page - run; rest; rest -= 16, p += 16, left -= 16) {
      const u32 m = vec::eq_mask(load_aligned(p), cv);
      if (m) return found(vec::first_bit(m));
      if (left <= 16) return nullptr;
    }
  }
}

}  // namespace

// The first 64 bytes, when they lie in the page of the first, are four
// unaligned blocks tested right here; the loops, out of line, go on from
// the aligned block that holds the next byte.
constexpr uptr head = 64;

inline bool head_fits_page(const void* p) {
  return vec::page_offset(p) <= vec::page_size - head;
}

// The first of the 64 bytes from s that `test` marks, or null.
template <typename Test>
inline const u8* in_head(const u8* s, Test test) {
  u32 m = vec::mask(test(load(s)));
  if (m) return s + vec::first_bit(m);
  m = vec::mask(test(load(s + 16))) | vec::mask(test(load(s + 32))) << 16;
  if (m) return s + 16 + vec::first_bit(m);
  m = vec::mask(test(load(s + 48)));
  if (m) return s + 48 + vec::first_bit(m);
  return nullptr;
}

usize strlen(const char* str) {
  const auto* s = reinterpret_cast<const u8*>(str);
  const v16 zero{};
  auto is_zero = [&](v16 v) { return v == zero; };
  const u8* end;
  if (head_fits_page(s)) {
    end = in_head(s, is_zero);
    if (!end) end = zero_from(align_down(s + head));
  } else {
    const u32 m = first_block(s, is_zero);
    end = m ? s + vec::first_bit(m) : zero_from(align_down(s) + 16);
  }
  return static_cast<usize>(end - s);
}

char* strchr(const char* str, int c) {
  const auto* s = reinterpret_cast<const u8*>(str);
  const u8 want = static_cast<u8>(c);
  const v16 zero{}, cv = vec::splat(want);
  auto hits = [&](v16 v) { return (v == cv) | (v == zero); };
  const u8* at;
  if (head_fits_page(s)) {
    at = in_head(s, hits);
    if (!at) at = hit_or_zero_from(align_down(s + head), want);
  } else {
    const u32 m = first_block(s, hits);
    at = m ? s + vec::first_bit(m) : hit_or_zero_from(align_down(s) + 16, want);
  }
  return *at == want ? const_cast<char*>(reinterpret_cast<const char*>(at)) : nullptr;
}

namespace {

// The lengths the short paths of memchr leave: none, more than 64 bytes,
// or an area that starts too near its page end for them. Kept out of line
// so that the short paths save no registers.
[[gnu::noipa]] void* memchr_rest(const void* area, int c, usize n) {
  if (n == 0) return nullptr;
  const auto* s = static_cast<const u8*>(area);
  const u8 want = static_cast<u8>(c);
  const v16 cv = vec::splat(want);
  // Offsets, not end pointers: s + n may pass the top of the address space.
  auto within = [&](const u8* at) {
    return at && static_cast<usize>(at - s) < n ? const_cast<u8*>(at) : nullptr;
  };
  const u8* next;
  if (head_fits_page(s)) {
    // n > 64 here: a hit in the head lies inside the area.
    const u8* at = in_head(s, [&](v16 v) { return v == cv; });
    if (at) return const_cast<u8*>(at);
    next = align_down(s + head);
  } else {
    const u32 m = first_block(s, [&](v16 v) { return v == cv; });
    if (m) return within(s + vec::first_bit(m));
    next = align_down(s) + 16;
  }
  const usize examined = static_cast<usize>(next - s);
  if (n <= examined) return nullptr;
  return const_cast<u8*>(hit_from(next, want, n - examined));
}

}  // namespace

// Short areas whose first 16 or 64 bytes lie in the page of the first: one
// or four loads, the first hit kept when it lies among the n bytes (n - 1
// wraps for n == 0, which reads nothing).
void* memchr(const void* area, int c, usize n) {
  const auto* s = static_cast<const u8*>(area);
  if (n - 1 < vec::width && block_fits_page(s)) {
    const u32 m = vec::eq_mask(load(s), vec::splat(static_cast<u8>(c)));
    if (!m) return nullptr;
    const u32 at = vec::first_bit(m);
    return at < n ? const_cast<u8*>(s + at) : nullptr;
  }
  if (n - 1 < head && head_fits_page(s)) {
    const v16 cv = vec::splat(static_cast<u8>(c));
    const u8* at = in_head(s, [&](v16 v) { return v == cv; });
    return at && static_cast<usize>(at - s) < n ? const_cast<u8*>(at) : nullptr;
  }
  return memchr_rest(area, c, n);
}

}  // namespace amber::sse2
