// Fixed-point numbers of many 32-bit words, for deriving the library's
// constants (pi, ln 2 and the bits of 2/pi) at compile time from their
// series, so that no table of digits is copied in by hand.
#pragma once

#include "support/types.h"

namespace m::big {

using amber::u32;
using amber::u64;

// w[0] is the integer part, w[1..N-1] the fraction, most significant first.
template <int N> struct Fixed {
  u32 w[N] = {};
};

template <int N> constexpr Fixed<N> integer(u32 v) {
  Fixed<N> f;
  f.w[0] = v;
  return f;
}

template <int N> constexpr bool is_zero(const Fixed<N>& a) {
  for (u32 v : a.w)
    if (v) return false;
  return true;
}

template <int N> constexpr Fixed<N> add(Fixed<N> a, const Fixed<N>& b) {
  u64 carry = 0;
  for (int i = N - 1; i >= 0; --i) {
    u64 s = u64{a.w[i]} + b.w[i] + carry;
    a.w[i] = static_cast<u32>(s);
    carry = s >> 32;
  }
  return a;
}

template <int N> constexpr Fixed<N> sub(Fixed<N> a, const Fixed<N>& b) {
  u64 borrow = 0;
  for (int i = N - 1; i >= 0; --i) {
    u64 d = u64{a.w[i]} - b.w[i] - borrow;
    a.w[i] = static_cast<u32>(d);
    borrow = (d >> 32) & 1;
  }
  return a;
}

template <int N> constexpr bool less(const Fixed<N>& a, const Fixed<N>& b) {
  for (int i = 0; i < N; ++i)
    if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
  return false;
}

template <int N> constexpr Fixed<N> mul_small(Fixed<N> a, u32 m) {
  u64 carry = 0;
  for (int i = N - 1; i >= 0; --i) {
    u64 p = u64{a.w[i]} * m + carry;
    a.w[i] = static_cast<u32>(p);
    carry = p >> 32;
  }
  return a;
}

template <int N> constexpr Fixed<N> div_small(Fixed<N> a, u32 d) {
  u64 rem = 0;
  for (int i = 0; i < N; ++i) {
    u64 cur = (rem << 32) | a.w[i];
    a.w[i] = static_cast<u32>(cur / d);
    rem = cur % d;
  }
  return a;
}

template <int N> constexpr Fixed<N> shift_left1(Fixed<N> a) {
  for (int i = 0; i < N; ++i)
    a.w[i] = (a.w[i] << 1) | (i + 1 < N ? a.w[i + 1] >> 31 : 0);
  return a;
}

// atan(1/n) = sum (-1)^k / ((2k+1) n^(2k+1)).
template <int N> constexpr Fixed<N> atan_inverse(u32 n) {
  Fixed<N> power = div_small(integer<N>(1), n), sum;
  for (u32 k = 0; !is_zero(power); ++k) {
    Fixed<N> term = div_small(power, 2 * k + 1);
    sum = k % 2 ? sub(sum, term) : add(sum, term);
    power = div_small(power, n * n);
  }
  return sum;
}

// Machin's formula: pi = 16 atan(1/5) - 4 atan(1/239).
template <int N> constexpr Fixed<N> pi() {
  return sub(mul_small(atan_inverse<N>(5), 16), mul_small(atan_inverse<N>(239), 4));
}

// ln((n + 1) / (n - 1)) = 2 atanh(1/n) = 2 sum 1 / ((2k+1) n^(2k+1)).
template <int N> constexpr Fixed<N> log_ratio(u32 n) {
  Fixed<N> power = div_small(integer<N>(1), n), sum;
  for (u32 k = 0; !is_zero(power); ++k) {
    sum = add(sum, div_small(power, 2 * k + 1));
    power = div_small(power, n * n);
  }
  return mul_small(sum, 2);
}

template <int N> constexpr Fixed<N> ln2() { return log_ratio<N>(3); }

// ln(a / b) for b <= a < 2b: 2 atanh(t) with t = (a - b) / (a + b), summed
// as 2 sum t^(2k+1) / (2k+1); (a + b)^2 must fit 32 bits.
template <int N> constexpr Fixed<N> log_fraction(u32 a, u32 b) {
  u32 p = a - b, q = a + b;
  Fixed<N> power = div_small(integer<N>(p), q), sum;
  for (u32 k = 0; !is_zero(power); ++k) {
    sum = add(sum, div_small(power, 2 * k + 1));
    power = div_small(mul_small(power, p * p), q * q);
  }
  return mul_small(sum, 2);
}

// ln 10 = 3 ln 2 + ln(5/4).
template <int N> constexpr Fixed<N> ln10() {
  return add(mul_small(ln2<N>(), 3), log_ratio<N>(9));
}

// The fraction words of a / b for a < b, by restoring division.
template <int N, int Words> struct Quotient {
  u32 w[Words] = {};
};
template <int N, int Words> constexpr Quotient<N, Words> divide(Fixed<N> a, const Fixed<N>& b) {
  Quotient<N, Words> q;
  for (int bit = 0; bit < Words * 32; ++bit) {
    a = shift_left1(a);
    if (!less(a, b)) {
      a = sub(a, b);
      q.w[bit / 32] |= 1u << (31 - bit % 32);
    }
  }
  return q;
}

// The bit of `a` whose value is 2^power (power < 0 for fraction bits).
template <int N> constexpr u64 bit_at(const Fixed<N>& a, int power) {
  if (power >= 0) return power < 32 ? (a.w[0] >> power) & 1 : 0;
  int f = -power - 1, word = 1 + f / 32;
  return word < N ? (a.w[word] >> (31 - f % 32)) & 1 : 0;
}

// `count` (at most 64) bits of `a` from the bit of value 2^top down, as a
// long double: exact, or rounded to nearest at its last bit when `round`.
template <int N> constexpr long double piece(const Fixed<N>& a, int top, int count, bool round) {
  u64 v = 0;
  for (int i = 0; i < count; ++i) v = (v << 1) | bit_at(a, top - i);
  long double r = static_cast<long double>(v);
  if (round && bit_at(a, top - count)) r += 1;
  for (int e = top - count + 1; e > 0; --e) r *= 2;
  for (int e = top - count + 1; e < 0; ++e) r /= 2;
  return r;
}

}  // namespace m::big
