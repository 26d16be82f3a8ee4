// Putting one conversion together: the fill, then prefix, special prefix,
// leading zeros, body, trailing zeros, suffix, and the fill of a
// left-justified field. Zero fill puts its zeros after the prefixes and
// applies to every conversion.
#pragma once

#include "print/directive.h"
#include "print/output.h"

namespace print {

[[gnu::always_inline]] inline bool store_conversion(output& o, const directive& d, segments& s) {
  // The common case: no fill and nothing after the body.
  if ((s.special_len | s.trailing | s.suffix_len) == 0) {
    const unsigned length = s.body_len + s.prefix_len + s.leading;
    if (length >= unsigned(d.width)) {
      o.count += length;
      return (s.prefix_len == 0 || o.put(s.prefix, s.prefix_len)) &&
             (s.leading == 0 || o.fill(zeros, s.leading)) && o.put(s.body, s.body_len);
    }
  }
  const unsigned other = s.leading + s.trailing + s.suffix_len;
  unsigned length = s.body_len + s.prefix_len + other + s.special_len;
  const unsigned width = unsigned(d.width);
  unsigned pad = 0;  // blanks after a left-justified field
  if (length < width) {
    o.count += width;
    if (d.has(zero_fill)) {
      s.leading += width - length;
    } else if (d.has(left)) {
      pad = width - length;
    } else if (!o.fill(blanks, width - length)) {
      return false;
    }
  } else {
    o.count += length;
  }
  if (s.prefix_len && !o.put(s.prefix, s.prefix_len)) return false;
  if (s.special_len && !o.put(s.special, s.special_len)) return false;
  if (s.leading && !o.fill(zeros, s.leading)) return false;
  if (s.body_len && !o.put(s.body, s.body_len)) return false;
  if (s.trailing && !o.fill(zeros, s.trailing)) return false;
  if (s.suffix_len && !o.put(s.suffix, s.suffix_len)) return false;
  if (pad && !o.fill(blanks, pad)) return false;
  return true;
}

// The wide-string conversion S stores its own segments.
bool store_wide_string(output& o, directive& d, const int* str, char* work);

}  // namespace print
