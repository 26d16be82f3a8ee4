// The character table's layout and the C locale's classes of the ASCII
// characters, with no dependency, so that the library and the locale data
// tool (a program for the build machine) read them from one place.
#pragma once

namespace amber::ctype {

inline constexpr unsigned table_size = 521;

// Offsets into the table. Class and conversion bytes are indexed by the
// character value plus one, so that EOF (-1) needs no test.
inline constexpr int class_base = 1;
inline constexpr int conv_base = 258;
inline constexpr unsigned cs1_width = 514;   // bytes of a code-set-1 character
inline constexpr unsigned cs2_width = 515;   // bytes after SS2 (0: unused)
inline constexpr unsigned cs3_width = 516;   // bytes after SS3 (0: unused)
inline constexpr unsigned max_length = 520;  // MB_CUR_MAX

// Class bits of a class byte.
enum class_bit : unsigned char {
  upper = 0x01,
  lower = 0x02,
  digit = 0x04,
  space = 0x08,
  punct = 0x10,
  cntrl = 0x20,
  blank = 0x40,  // the blank that prints: the space character
  xdigit = 0x80,
};

constexpr bool in(int c, int lo, int hi) { return lo <= c && c <= hi; }

// The C locale's classes: ASCII characters by their ranges, other bytes none.
constexpr unsigned char ascii_class(int c) {
  if (c > 0x7f) return 0;
  unsigned char bits = 0;
  if (in(c, 'A', 'Z')) bits |= upper;
  if (in(c, 'a', 'z')) bits |= lower;
  if (in(c, '0', '9')) bits |= digit;
  if (in(c, '0', '9') || in(c, 'A', 'F') || in(c, 'a', 'f')) bits |= xdigit;
  if (in(c, '\t', '\r') || c == ' ') bits |= space;
  if (c == ' ') bits |= blank;
  if (c < 0x20 || c == 0x7f) bits |= cntrl;
  if (in(c, 0x21, 0x7e) && !(bits & (upper | lower | digit))) bits |= punct;
  return bits;
}

// ASCII letters convert to the other case, other ASCII bytes to themselves,
// the rest to 0.
constexpr unsigned char ascii_conv(int c) {
  if (in(c, 'A', 'Z')) return static_cast<unsigned char>(c - 'A' + 'a');
  if (in(c, 'a', 'z')) return static_cast<unsigned char>(c - 'a' + 'A');
  return c <= 0x7f ? static_cast<unsigned char>(c) : 0;
}

}  // namespace amber::ctype
