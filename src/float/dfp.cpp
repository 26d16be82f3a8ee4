// The dfp operations and the cached powers 2^(2^k) and 5^(2^k), filled by
// squaring on first use and kept for the life of the process.
#include <stdio.h>

#include "float/dfp.h"

extern "C" int _write(int fd, const void* buf, unsigned n);

namespace fp {
namespace {

constexpr int cached = 16;
constexpr amber::u16 digit_unit[5] = {1, 10, 100, 1000, 10000};

// Entry k is 2^(2^k), respectively 5^(2^k); an entry whose lowest group is
// 0 is not computed yet.
dfp two2n[cached] = {
    {0, {2}}, {0, {4}}, {0, {16}}, {0, {256}}, {0, {5536, 6}}, {0, {7296, 9496, 42}},
};
dfp five2n[cached] = {{0, {5}}, {0, {25}}, {0, {625}}, {0, {625, 39}}};

}  // namespace

void dfp_init(dfp& d) {
  d.exp = -dfp_digits;
  for (auto& g : d.digs) g = 0;
}

void dfp_adddigs(dfp& d, unsigned v) {
  const bool round_up = d.digs[0] >= group_base / 2;
  for (int i = 0; i < dfp_groups - 1; ++i) d.digs[i] = d.digs[i + 1];
  d.digs[dfp_groups - 1] = amber::u16(v);
  if (round_up) {
    for (int i = 0; i < dfp_groups; ++i) {
      if (++d.digs[i] < group_base) break;
      d.digs[i] = 0;
    }
  }
  d.exp += 4;
}

void dfp_mul3(const dfp& a, const dfp& b, dfp& c) {
  amber::u32 col[2 * dfp_groups] = {};
  for (int i = 0; i < dfp_groups; ++i)
    for (int j = 0; j < dfp_groups; ++j) col[i + j] += amber::u32(a.digs[i]) * b.digs[j];
  for (int k = 0; k < 2 * dfp_groups - 1; ++k) {
    col[k + 1] += col[k] / group_base;
    col[k] %= group_base;
  }
  int top = 2 * dfp_groups - 1;
  while (top > dfp_groups - 1 && col[top] == 0) --top;
  const int below = top - (dfp_groups - 1);
  c.exp = a.exp + b.exp + 4 * below;
  for (int i = 0; i < dfp_groups; ++i) c.digs[i] = amber::u16(col[below + i]);
}

void dfp_exp(dfp& d, int factor, int n) {
  dfp* table = factor == 2 ? two2n : factor == 5 ? five2n : nullptr;
  if (table == nullptr) {
    char text[48];
    const int length = sprintf(text, "dfp_exp(): unknown factor %d\n", factor);
    _write(2, text, unsigned(length));
    return;
  }
  for (int k = 0; k < cached && (n >> k) != 0; ++k) {
    if (table[k].digs[0] == 0) dfp_mul3(table[k - 1], table[k - 1], table[k]);
    if ((n >> k) & 1) dfp_mul3(d, table[k], d);
  }
}

int leading_zeros(const dfp& d) {
  int z = 0;
  for (int i = dfp_groups - 1; i >= 0; --i, z += 4) {
    const unsigned g = d.digs[i];
    if (g != 0) return z + (g < 10 ? 3 : g < 100 ? 2 : g < 1000 ? 1 : 0);
  }
  return dfp_digits;
}

void dfp_round(dfp& d, int f) {
  const int p = f + leading_zeros(d);
  if (f < 0 || p >= dfp_digits) return;
  const int digit = d.digs[dfp_groups - 1 - p / 4] / digit_unit[3 - p % 4] % 10;
  if (digit < 5) return;
  if (p == 0) {
    dfp_adddigs(d, 1);
    return;
  }
  const int q = p - 1;
  int i = dfp_groups - 1 - q / 4;
  d.digs[i] = amber::u16(d.digs[i] + digit_unit[3 - q % 4]);
  while (d.digs[i] >= group_base) {
    d.digs[i] = amber::u16(d.digs[i] - group_base);
    if (++i == dfp_groups) {
      dfp_adddigs(d, 1);
      return;
    }
    ++d.digs[i];
  }
}

}  // namespace fp
