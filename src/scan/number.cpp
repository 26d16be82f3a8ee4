// Numeric fields: integers are converted here as they are read, floating
// fields are collected as text and handed to atof or _strtold.
#include <errno.h>
#include <locale.h>
#include <stdlib.h>

#include "ctype/table.h"
#include "frame/lib_version.h"
#include "numeric/digit_value.h"
#include "scan/engine.h"

namespace scan {

namespace {

// A field holds at most this many characters (digits, for an integer).
inline constexpr int longest_field = 63;

unsigned digit_of(int c) {
  return unsigned(c) < 256 ? num::digit_value(byte(c)) : num::no_digit;
}
bool is_decimal(int c) { return digit_of(c) < 10; }
bool is_space(int c) { return amber::ctype::class_of(c) & amber::ctype::space; }

template <typename T> void store(arguments& args, T value) {
  *static_cast<T*>(args.next()) = value;
}

// The start of a field: its first byte in c, after an optional sign.
// `open` is false when the sign used up the width (c, the sign, is then
// given back like any byte that ends a field).
struct start {
  int c;
  bool negative;
  bool open;
};

template <class Source> [[gnu::always_inline]] inline start signed_start(Source& in, int& width) {
  int c = in.get();
  if (c != '-' && c != '+') return {c, false, true};
  bool negative = c == '-';
  if (--width <= 0) return {c, negative, false};
  return {in.get(), negative, true};
}

// What ends a field: the byte that ended it is given back unless it stayed
// in the buffer or the width was used up.
template <class Source> void give_back(Source& in, int c) {
  if (in.unget(c) == EOF) flag_eof = true;
}

template <class Source>
[[gnu::always_inline]] inline int integer(Source& in, arguments& args, bool stow, int type,
                                          int width, int size, unsigned base) {
  // Fast path: a field without a width that lies wholly in the buffer, with
  // no 0x to look at, is read there in one pass; anything else (too long,
  // no digit, a buffer that may end inside it) takes the general path
  // below, which has consumed nothing yet.
  if (width == no_width && in.available() > longest_field + 1) {
    const byte* p = in.bytes();
    const byte* q = p + (*p == '-' || *p == '+');
    if (!(*q == '0' && (type == 'i' || type == 'x'))) {
      u32 value = 0;
      unsigned d;
      int digits = 0;
      if (base == 10) {
        for (; digits <= longest_field && (d = num::digit_value(q[digits])) < 10; ++digits)
          value = value * 10 + d;
      } else {
        for (; digits <= longest_field && (d = num::digit_value(q[digits])) < base; ++digits)
          value = value * base + d;
      }
      if (digits > 0 && digits <= longest_field) {
        q += digits;
        in.take(int(q - p));
        if (Source::is_text && *q == 0) flag_eof = true;
        if (stow) {
          if (*p == '-') value = 0u - value;
          if (size == 'h') store<short>(args, short(value));
          else store<int>(args, int(value));
        }
        return digits;
      }
    }
  }

  auto [c, negative, open] = signed_start(in, width);

  // A leading 0x: the x is taken only when a hexadecimal digit follows.
  if (open && c == '0' && (type == 'i' || type == 'x') && width > 1) {
    int c2 = in.get();
    if (c2 == 'x' || c2 == 'X') {
      int c3 = in.readchar();
      if (digit_of(c3) < 16) {
        base = 16;
        if (width > 2) {
          c = c3;
          width -= 2;
        } else {
          in.unget(c3);
          width -= 1;
        }
      } else {
        in.unget(c3);
        in.unget(c2);
      }
    } else {
      in.unget(c2);
      if (type == 'i') base = 8;
    }
  }

  // Converted as read (wrapping, unchecked); only the length is kept.
  u32 value = 0;
  int digits = 0;
  bool pending = true;  // c was read and not taken
  while (open) {
    unsigned d = digit_of(c);
    if (d >= base) break;
    if (digits == longest_field) return errno = ERANGE, 0;
    value = value * base + d;
    ++digits;
    if (--width == 0) {
      pending = false;
      break;
    }
    // The run of digits in the buffer, up to the width and the longest
    // field; a string's zero byte is no digit.
    const byte* p = in.bytes();
    const int room = amber::min(amber::min(in.available(), width), longest_field - digits);
    int k = 0;
    if (base == 10) {
      for (; k < room && (d = num::digit_value(p[k])) < 10; ++k) value = value * 10 + d;
    } else {
      for (; k < room && (d = num::digit_value(p[k])) < base; ++k) value = value * base + d;
    }
    in.take(k);
    digits += k;
    width -= k;
    if (width == 0) {
      pending = false;
      break;
    }
    if (k < room) {
      // Ended on a byte still in the buffer, which stays unread; a
      // string's zero byte is its end of input.
      pending = false;
      if (Source::is_text && p[k] == 0) flag_eof = true;
      break;
    }
    c = in.get();
  }
  if (stow && digits > 0) {
    if (negative) value = 0u - value;
    if (size == 'h') store<short>(args, short(value));
    else store<int>(args, int(value));
  }
  if (pending) give_back(in, c);
  return digits;
}

// The collected text of a floating field.
struct field_text {
  char bytes[longest_field + 1];
  int length = 0;

  // False when the field has grown too long.
  bool add(int c) {
    if (length == longest_field) return false;
    bytes[length++] = char(c);
    return true;
  }
  const char* terminated() {
    bytes[length] = 0;
    return bytes;
  }
};

template <class Source>
[[gnu::noinline]] int floating(Source& in, arguments& args, bool stow, int width, int size) {
  auto [c, negative, open] = signed_start(in, width);
  field_text text;
  int digits = 0;
  bool point = false, exponent = false;
  bool pending = true;  // c was read and not taken
  const int decimal_point = _numeric[0];
  // `width` counts the characters the field may still take, c included;
  // a character is read only while there is room for it, so the field
  // never looks beyond its width.
  while (open) {
    if (is_decimal(c)) {
      ++digits;
    } else if (c == decimal_point && !point) {
      point = true;
    } else if ((c == 'e' || c == 'E') && digits > 0 && !exponent && width > 1) {
      // The exponent letter stays in the field only with a digit after it,
      // optionally behind a sign (or, in the compatibility mode, a blank).
      int c2 = in.readchar();
      if (is_decimal(c2)) {
        if (!text.add('e')) return errno = ERANGE, 0;
        exponent = true;
        --width;
        c = c2;
        continue;
      }
      bool sign = c2 == '+' || c2 == '-';
      if ((sign || (c2 != EOF && is_space(c2) && _lib_version == 0)) && width > 2) {
        int c3 = in.readchar();
        if (is_decimal(c3)) {
          // A blank is left out of the text, so that strtold, which does
          // not skip it, reads the same number as atof.
          if (!text.add('e') || (sign && !text.add(c2))) return errno = ERANGE, 0;
          exponent = true;
          width -= 2;
          c = c3;
          continue;
        }
        in.unget(c3);
      }
      in.unget(c2);
      break;
    } else {
      break;
    }
    if (!text.add(c)) return errno = ERANGE, 0;
    if (--width == 0) {
      pending = false;
      break;
    }
    c = in.get();
  }
  if (stow && digits > 0) {
    const char* s = text.terminated();
    if (size == 'L') {
      long double v = _strtold(s, nullptr);
      store<long double>(args, negative ? -v : v);
    } else {
      double v = atof(s);
      if (negative) v = -v;
      if (size == 'l') store<double>(args, v);
      else store<float>(args, float(v));
    }
  }
  if (pending) give_back(in, c);
  return digits;
}

}  // namespace

template <class Source>
int number(Source& in, arguments& args, bool stow, int type, int width, int size) {
  unsigned base;
  switch (type) {
    case 'e': case 'f': case 'g': return floating(in, args, stow, width, size);
    case 'd': case 'i': case 'u': base = 10; break;
    case 'o': base = 8; break;
    case 'p': case 'x': base = 16; break;
    default: return 0;  // no numeric conversion: nothing is read
  }
  return integer(in, args, stow, type, width, size, base);
}

template int number(string_source& in, arguments& args, bool stow, int type, int width, int size);
template int number(stream_source& in, arguments& args, bool stow, int type, int width, int size);

}  // namespace scan
