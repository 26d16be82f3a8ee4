// The kinds of arguments a format names and the bytes each occupies in the
// i386 argument list, with the walk over a format that assigns them: one
// rule for the position table and for the rescans beyond it.
#pragma once

#include "support/types.h"

namespace print {

using amber::u8;

enum class kind : u8 {
  unset = 0,
  int_arg = 1,
  long_arg = 2,
  wide_char = 3,
  string = 4,
  double_arg = 5,
  long_double = 6,
  pointer = 7,
  long_pointer = 8,
  int_pointer = 9,
  wide_string = 10,
};

// Arguments are whole 4-byte words; an unset kind is an int.
constexpr unsigned size_of(kind k) {
  return k == kind::double_arg ? 8 : k == kind::long_double ? 12 : 4;
}

// The kind a conversion character gives, with the l and L length letters.
constexpr kind kind_of(char c, bool l, bool big_l) {
  switch (c) {
    case 'C': return kind::wide_char;
    case 's': return kind::string;
    case 'S': return kind::wide_string;
    case 'p': return kind::pointer;
    case 'n': return l ? kind::long_pointer : kind::int_pointer;
    case 'e': case 'E': case 'f': case 'g': case 'G':
      return big_l ? kind::long_double : kind::double_arg;
    default: return l ? kind::long_arg : kind::int_arg;
  }
}

inline constexpr int table_entries = 30;

// Calls use(index, kind) for every argument the format takes, index counted
// from 0: a directive "%n$" takes argument n, one without it the argument
// after the previous directive's; a plain '*' takes the next argument before
// its conversion does; "*m$" takes argument m and does not move the count.
// A directive whose number reads as 0 or less is passed over. The walk
// never reads beyond the format's terminating zero.
template <typename Use>
void for_each_argument(const char* format, Use&& use) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  auto number = [&](const char*& p) {
    long v = 0;
    while (digit(*p)) {
      if (v < 0x7fffffffL) v = v * 10 + (*p - '0');
      if (v > 0x7fffffffL) v = 0x7fffffffL;
      ++p;
    }
    return v;
  };
  long index = 0;
  for (const char* p = format;;) {
    while (*p != '\0' && *p != '%') ++p;
    if (*p == '\0') return;
    ++p;
    if (digit(*p)) {
      const char* q = p;
      long n = number(q);
      if (*q == '$') {
        p = q + 1;
        if (n <= 0) continue;
        index = n - 1;
      }
    }
    bool l = false, big_l = false;
    for (;;) {
      while (*p != '\0' && (digit(*p) || *p == '#' || *p == ' ' || *p == '+' ||
                            *p == '-' || *p == '.' || *p == 'h' || *p == '$'))
        ++p;
      char c = *p;
      if (c == '\0') return;
      ++p;
      if (c == 'l') { l = true; continue; }
      if (c == 'L') { big_l = true; continue; }
      if (c == '*') {
        if (digit(*p)) {
          long k = number(p) - 1;
          if (*p == '$') ++p;
          if (k >= 0) use(k, kind::int_arg);
        } else {
          use(index++, kind::int_arg);
        }
        continue;
      }
      if (c != '%') use(index++, kind_of(c, l, big_l));
      break;
    }
  }
}

}  // namespace print

// The position table of "%n$" directives: entry i is where argument i + 1
// starts in the argument list.
extern "C" {
void _mkarglst(const char* format, __builtin_va_list args, __builtin_va_list* table);
void _getarg(const char* format, __builtin_va_list* position, int n);
}
