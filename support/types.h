// Fixed-width integer types and small helpers, from the compiler's own
// predefined macros, so the library needs no C library headers of anyone's.
#pragma once

namespace amber {

using i8 = __INT8_TYPE__;
using u8 = __UINT8_TYPE__;
using i16 = __INT16_TYPE__;
using u16 = __UINT16_TYPE__;
using i32 = __INT32_TYPE__;
using u32 = __UINT32_TYPE__;
using i64 = __INT64_TYPE__;
using u64 = __UINT64_TYPE__;
using usize = __SIZE_TYPE__;
using isize = __PTRDIFF_TYPE__;
using uptr = __UINTPTR_TYPE__;

static_assert(sizeof(void*) == 4, "amber targets 32-bit i386 only");
static_assert(sizeof(long) == 4 && sizeof(long long) == 8);
static_assert(sizeof(long double) == 12, "i386 long double is 12 bytes");

// A word-sized type that may alias any object, for word-at-a-time loops.
using alias_word = u32 __attribute__((__may_alias__));

template <typename T> inline constexpr bool is_pointer = false;
template <typename T> inline constexpr bool is_pointer<T*> = true;

template <typename T> constexpr T min(T a, T b) { return b < a ? b : a; }
template <typename T> constexpr T max(T a, T b) { return a < b ? b : a; }

template <typename To, typename From> constexpr To bit_cast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}

}  // namespace amber
