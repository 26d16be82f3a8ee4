// "00" to "99", two characters an entry, for writing decimal digits two at
// a time.
#pragma once

namespace amber {

struct digit_pairs {
  char text[200];
  constexpr digit_pairs() : text{} {
    for (int i = 0; i < 100; ++i) {
      text[2 * i] = char('0' + i / 10);
      text[2 * i + 1] = char('0' + i % 10);
    }
  }
};
inline constexpr digit_pairs pairs;
static_assert(pairs.text[0] == '0' && pairs.text[199] == '9' && pairs.text[84] == '4');

// Writes the two digits of v (below 100) at p.
inline void put_pair(char* p, unsigned v) {
  p[0] = pairs.text[2 * v];
  p[1] = pairs.text[2 * v + 1];
}

}  // namespace amber
