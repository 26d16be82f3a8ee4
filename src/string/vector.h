// Sixteen-byte vectors for the SSE2 forms, on the compiler's vector types.
// Include only from a file compiled for SSE2 (#pragma GCC target("sse2")).
#pragma once

#include "support/types.h"

namespace amber::vec {

// Signed bytes: the element type that vector comparisons produce.
using v16 = signed char __attribute__((__vector_size__(16)));
using v16u = signed char __attribute__((__vector_size__(16), __may_alias__, __aligned__(1)));
using v16a = signed char __attribute__((__vector_size__(16), __may_alias__));
// The element type the SSE2 builtins are declared with.
using v16qi = char __attribute__((__vector_size__(16)));

constexpr usize width = 16;
constexpr uptr page_size = 4096;

inline v16 load(const void* p) { return *static_cast<const v16u*>(p); }
inline v16 load_aligned(const void* p) { return *static_cast<const v16a*>(p); }
inline void store(void* p, v16 v) { *static_cast<v16u*>(p) = v; }
inline void store_aligned(void* p, v16 v) { *static_cast<v16a*>(p) = v; }

inline v16 splat(u8 b) {
  const auto c = static_cast<signed char>(b);
  return v16{c, c, c, c, c, c, c, c, c, c, c, c, c, c, c, c};
}

// One bit per byte: bit i set when byte i of the comparison is all ones.
inline u32 mask(v16 v) {
  return static_cast<u32>(__builtin_ia32_pmovmskb128(reinterpret_cast<v16qi>(v)));
}
inline u32 eq_mask(v16 a, v16 b) { return mask(a == b); }
inline v16 min_u8(v16 a, v16 b) {
  return reinterpret_cast<v16>(__builtin_ia32_pminub128(reinterpret_cast<v16qi>(a),
                                                        reinterpret_cast<v16qi>(b)));
}

// Bytewise or on the 64-bit lane type: the compiler keeps a chain of these
// as plain ors, where on comparison results it may form and-nots.
using v2di = long long __attribute__((__vector_size__(16)));
inline v16 either(v16 a, v16 b) {
  return reinterpret_cast<v16>(reinterpret_cast<v2di>(a) | reinterpret_cast<v2di>(b));
}

inline u32 first_bit(u32 m) { return static_cast<u32>(__builtin_ctz(m)); }

inline uptr page_offset(const void* p) {
  return reinterpret_cast<uptr>(p) & (page_size - 1);
}

}  // namespace amber::vec
