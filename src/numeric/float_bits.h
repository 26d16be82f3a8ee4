// The bit layouts of double and long double on i386, and the overflow value
// the utilities return.
#pragma once

#include "support/types.h"

namespace num {

using amber::u16;
using amber::u32;
using amber::u64;

// IEEE double as two words, low word first.
struct double_words {
  u32 low;
  u32 high;  // sign bit 31, biased exponent bits 20-30, fraction bits 0-19
};
static_assert(sizeof(double_words) == sizeof(double));

inline constexpr u32 exp_mask = 0x7ff00000u;
inline constexpr u32 high_fraction = 0x000fffffu;
inline constexpr u32 quiet_bit = 0x00080000u;
inline constexpr u32 sign_bit = 0x80000000u;

// A double argument exactly as the caller stored it. i386 passes doubles in
// memory; an exported function that must tell a signalling NaN from a quiet
// one takes this in place of `double`, with the same calling convention, so
// its bits are read before any x87 load, which would quiet the NaN.
struct double_arg {
  u32 low;
  u32 high;
  u64 bits() const { return (u64{high} << 32) | low; }
  double value() const { return amber::bit_cast<double>(*this); }
};
static_assert(sizeof(double_arg) == sizeof(double) && alignof(double_arg) == alignof(double));

inline u64 bits_of(double x) { return amber::bit_cast<u64>(x); }
inline double from_bits(u64 b) { return amber::bit_cast<double>(b); }
inline double_words words_of(double x) { return amber::bit_cast<double_words>(x); }

inline bool exponent_all_ones(u64 b) { return (u32(b >> 32) & exp_mask) == exp_mask; }
inline bool fraction_zero(u64 b) { return (b & 0x000fffffffffffffull) == 0; }
inline bool is_nan(u64 b) { return exponent_all_ones(b) && !fraction_zero(b); }
inline bool is_signalling(u64 b) { return is_nan(b) && !(u32(b >> 32) & quiet_bit); }

inline bool exponent_all_ones(double x) { return exponent_all_ones(bits_of(x)); }
inline bool fraction_zero(double x) { return fraction_zero(bits_of(x)); }
inline bool is_nan(double x) { return is_nan(bits_of(x)); }

// x87 extended format: 64-bit significand with explicit integer bit, then
// the sign-and-exponent word and two bytes of padding.
struct long_double_words {
  u32 low;
  u32 high;
  u16 sign_exponent;
  u16 padding;
};
static_assert(sizeof(long_double_words) == sizeof(long double));

// A long double argument as the caller stored it (see double_arg).
using long_double_arg = long_double_words;

inline long_double_words words_of(long double x) {
  return amber::bit_cast<long_double_words>(x);
}

// The value ldexp and scalb return on overflow, before its sign.
double overflow_value();

}  // namespace num
