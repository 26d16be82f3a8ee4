// _bigpow and _litpow, computed at compile time from exact integers: a power
// that 71 bits hold is stored exactly; any other is truncated after the
// fifth limb and then raised by 2 units of that limb, so the constant always
// lies a little above the true power.
#include "float/exact_integer.h"
#include "float/power_tables.h"

namespace {

using amber::u32;
using amber::u64;

using integer = fp::exact_integer<40>;  // 10^352 and 2^1240

constexpr integer ten_to(int n) {
  integer b(1);
  for (int i = 0; i < n; ++i) b.multiply(10);
  return b;
}

// A 71-bit mantissa as a high part (7 bits) and a low part (64 bits).
struct mantissa {
  u64 high, low;
};

constexpr fp::power pack(mantissa m, int e, bool exact) {
  if (!exact) {  // two units of the last limb
    u64 before = m.low;
    m.low += 2;
    if (m.low < before) ++m.high;
  }
  fp::power p{};
  for (int j = 4; j > 0; --j) {
    p.l[j] = amber::i16(m.low & fp::limb_mask);
    m.low = (m.low >> fp::limb_bits) | (m.high << (64 - fp::limb_bits));
    m.high >>= fp::limb_bits;
  }
  p.l[0] = amber::i16(m.low);  // the top 15 bits
  p.e = amber::i16(e);
  return p;
}

// 10^n, n >= 0: the top 71 bits of the exact integer.
constexpr fp::power positive_power(int n) {
  integer v = ten_to(n);
  int length = v.bit_length();
  mantissa m{0, 0};
  bool exact = true;
  for (int i = length - 1, k = 0; k < 71; --i, ++k) {
    bool b = i >= 0 && v.bit(i);
    m.high = (m.high << 1) | (m.low >> 63);
    m.low = (m.low << 1) | b;
  }
  for (int i = length - 72; i >= 0; --i)
    if (v.bit(i)) exact = false;
  return pack(m, length - 1, exact);
}

// 10^-n, n > 0: floor(2^(70 + L) / 10^n) with L the bit length of 10^n, by
// long division.
constexpr fp::power negative_power(int n) {
  integer d = ten_to(n);
  int length = d.bit_length();
  integer r(1);
  mantissa m{0, 0};
  for (int step = 0; step < 70 + length; ++step) {
    r.twice();
    bool b = !r.below(d);
    if (b) r.subtract(d);
    m.high = (m.high << 1) | (m.low >> 63);
    m.low = (m.low << 1) | b;
  }
  return pack(m, -length, false);
}

constexpr fp::power power_of_ten(int n) {
  return n >= 0 ? positive_power(n) : negative_power(-n);
}

template <typename Table, int N> constexpr Table make_table(int top, int step) {
  Table t{};
  for (int i = 0; i < N; ++i) t.p[i] = power_of_ten(top - step * i);
  return t;
}

constexpr bool same(const fp::power& p, int l0, int l1, int l2, int l3, int l4, int e) {
  return p.l[0] == l0 && p.l[1] == l1 && p.l[2] == l2 && p.l[3] == l3 && p.l[4] == l4 && p.e == e;
}

constexpr fp::big_powers big = make_table<fp::big_powers, fp::big_entries>(320, 32);
constexpr fp::little_powers little = make_table<fp::little_powers, fp::little_entries>(16, 1);

static_assert(same(little.p[17], 26214, 6553, 9830, 6553, 9832, -4));  // 10^-1
static_assert(same(little.p[7], 30517, 9472, 0, 0, 0, 29));            // 10^9
static_assert(same(little.p[16], 16384, 0, 0, 0, 0, 0));               // 10^0
static_assert(same(big.p[10], little.p[16].l[0], 0, 0, 0, 0, 0));     // 10^0

}  // namespace

extern "C" constinit const fp::big_powers _bigpow = big;
extern "C" constinit const fp::little_powers _litpow = little;
