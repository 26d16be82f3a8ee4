// Numeric fields: integers are converted here as they are read, floating
// fields are collected as text and handed to atof or strtold.
#include <errno.h>
#include <locale.h>
#include <stdlib.h>

#include "frame/lib_version.h"
#include "ctype/table.h"
#include "numeric/digit_value.h"
#include "scan/engine.h"

namespace scan {

namespace {

// The collected text of a field holds at most this many characters.
inline constexpr int longest_field = 63;

unsigned digit_of(int c) {
  return unsigned(c) < 256 ? num::digit_value(byte(c)) : num::no_digit;
}
bool is_decimal(int c) { return digit_of(c) < 10; }
bool is_space(int c) { return amber::ctype::class_of(c) & amber::ctype::space; }

template <typename T> void store(arguments& args, T value) {
  *static_cast<T*>(args.next()) = value;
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

}  // namespace

template <class Source>
int number(Source& in, arguments& args, bool stow, int type, int width, int size) {
  unsigned base;
  bool floating = false;
  switch (type) {
    case 'e': case 'f': case 'g': floating = true; base = 10; break;
    case 'd': case 'i': case 'u': base = 10; break;
    case 'o': base = 8; break;
    case 'p': case 'x': base = 16; break;
    default: return 0;
  }

  bool negative = false;
  bool open = true;     // the field has room for c
  bool pending = true;  // c was read and not taken: it is given back
  int c = in.get();
  if (c == '-' || c == '+') {
    negative = c == '-';
    open = --width > 0;
    if (open) c = in.get();
  }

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

  field_text text;
  u32 value = 0;
  int digits = 0;
  if (!floating) {
    // Integers are converted as they are read (wrapping, unchecked); only
    // the field's length is kept, not its text.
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
    if (pending && in.unget(c) == EOF) flag_eof = true;
    return digits;
  }
  bool point = false, exponent = false;
  const int decimal_point = _numeric[0];
  // `width` counts the characters the field may still take, c included;
  // a character is read only while there is room for it, so the field
  // never looks beyond its width.
  while (open) {
    unsigned d = digit_of(c);
    if (d < 10) {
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
      long double v = strtold(s, nullptr);
      store<long double>(args, negative ? -v : v);
    } else {
      double v = atof(s);
      if (negative) v = -v;
      if (size == 'l') store<double>(args, v);
      else store<float>(args, float(v));
    }
  }
  // The byte that ended the field is given back.
  if (pending && in.unget(c) == EOF) flag_eof = true;
  return digits;
}

template int number(string_source& in, arguments& args, bool stow, int type, int width, int size);
template int number(stream_source& in, arguments& args, bool stow, int type, int width, int size);

}  // namespace scan
