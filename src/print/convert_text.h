// The character and string conversions: c, %, C and s.
#pragma once

#include <stdlib.h>

#include "print/directive.h"

namespace print {

// What a null pointer given to s or S prints.
inline constexpr char null_text[] = "(null)";

inline void convert_char(int c, segments& s, char* work) {
  work[0] = char(c);
  s.body = work;
  s.body_len = 1;
}

inline void convert_wide_char(int wc, segments& s, char* work) {
  int n = wctomb(work, wchar_t(wc));
  s.body = work;
  s.body_len = n < 0 ? 0 : unsigned(n);
}

inline void convert_string(const directive& d, const char* str, segments& s) {
  if (str == nullptr) str = null_text;
  unsigned n = 0;
  if (d.has(precision_given)) {
    // No byte beyond the precision is looked at.
    const unsigned limit = unsigned(d.precision);
    while (n < limit && str[n] != '\0') ++n;
  } else {
    n = unsigned(__builtin_strlen(str));
  }
  s.body = str;
  s.body_len = n;
}

}  // namespace print
