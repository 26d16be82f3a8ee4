// The output engine: ordinary text is stored in runs, each directive is
// parsed into a directive record, converted into segments and stored.
#include <errno.h>
#include <stdio.h>

#include "ctype/table.h"
#include "multibyte/code_set.h"
#include "print/argument_kinds.h"
#include "print/arguments.h"
#include "print/compose.h"
#include "print/convert_float.h"
#include "print/convert_integer.h"
#include "print/convert_text.h"
#include "print/output.h"

namespace {

using namespace print;

// A '*' argument: a negative width left-justifies (toggling a '-' already
// given, and a left-justified field is never zero-filled); a negative
// precision counts as none. False for a width that cannot be negated.
bool apply_star(directive& d, int v) {
  if (d.has(precision_given)) {
    if (v < 0) {
      d.precision = 0;
      d.flags &= ~u32{precision_given};
    } else {
      d.precision = v;
    }
    return true;
  }
  if (v >= 0) {
    d.width = v;
    return true;
  }
  if (v == -2147483647 - 1) return false;
  d.width = -v;
  d.flags ^= left;
  if (d.has(left)) d.flags &= ~u32{zero_fill};
  return true;
}

// The state of one call beyond the writer: the argument walk and, once the
// first '$' is seen, the position table.
struct call {
  const char* format;
  char* entry;  // the argument position at entry
  arguments args;
  bool have_table = false;
  char* table[table_entries];  // filled by _mkarglst at the first '$'

  char* position_of(int n) {
    if (!have_table) {
      _mkarglst(format, entry, table);
      have_table = true;
    }
    if (n <= table_entries) return table[n - 1];
    char* p = table[table_entries - 1];
    _getarg(format, &p, n);
    return p;
  }
};

int overflowed(output& o) {
  o.finish();
  errno = EOVERFLOW;
  return -1;
}

}  // namespace

extern "C" int _doprnt(const char* format, __builtin_va_list ap, FILE* stream) {
  if (stream->_base == nullptr && _findbuf(stream) == nullptr) return -1;
  output o(stream);
  call c;
  c.format = format;
  c.entry = ap;
  c.args.position = ap;
  // The work buffer: integer digits end at its 11th byte; a multibyte
  // character lands at its start, and the loaded code sets may make one as
  // long as a single-shift byte and 255 more.
  static_assert(amber::mb::longest > integer_digits);
  char work[amber::mb::longest];
  auto f = reinterpret_cast<const unsigned char*>(format);

  for (;;) {
    const unsigned char* text = f;
    while (*f != '\0' && *f != '%') ++f;
    if (f != text) {
      if (!o.put(reinterpret_cast<const char*>(text), usize(f - text))) return -1;
      o.count += f - text;
    }
    if (*f == '\0') return o.finish();
    ++f;

    directive d{0, 0, 0, 0};
    // Set by a '*' followed by digits, for the '$' that completes it. One
    // that no '$' completes ends with its directive: its digits are then an
    // ordinary width or precision and the '*' takes no argument.
    char* star_position = nullptr;
    segments s;
    for (;;) {
      const unsigned char ch = *f++;
      switch (ch) {
        case '+': d.flags |= plus; continue;
        case '-': d.flags = (d.flags | left) & ~u32{zero_fill}; continue;
        case ' ': d.flags |= space; continue;
        case '#': d.flags |= alternate; continue;
        case '.': d.flags |= precision_given; d.precision = 0; continue;
        case 'l': d.flags |= long_letter; continue;
        case 'h': d.flags |= short_letter; continue;
        case 'L': d.flags |= big_l_letter; continue;
        case '0':
          if (!d.has(left | precision_given)) d.flags |= zero_fill;
          [[fallthrough]];
        case '1': case '2': case '3': case '4': case '5':
        case '6': case '7': case '8': case '9': {
          // A number beyond an int fails the call rather than wrapping.
          unsigned long long v = ch - '0';
          while ((amber::ctype::class_of(*f) & amber::ctype::digit)) {
            v = v * 10 + (*f++ - '0');
            if (v > 0x7fffffffu) return overflowed(o);
          }
          (d.has(precision_given) ? d.precision : d.width) = int(v);
          continue;
        }
        case '*':
          if ((amber::ctype::class_of(*f) & amber::ctype::digit)) {
            star_position = c.args.position;
          } else if (!apply_star(d, c.args.next<int>())) {
            return overflowed(o);
          }
          continue;
        case '$': {
          int& field = d.has(precision_given) ? d.precision : d.width;
          const int n = field;
          field = 0;
          if (n <= 0) break;  // abandoned: the text resumes at the '$'
          char* p = c.position_of(n);
          if (star_position != nullptr) {
            arguments at{p};
            if (!apply_star(d, at.next<int>())) return overflowed(o);
            c.args.position = star_position;
            star_position = nullptr;
          } else {
            c.args.position = p;
          }
          continue;
        }
        case 'd': case 'i': case 'u': case 'o': case 'x': case 'X': case 'p':
          d.conversion = char(ch);
          convert_integer(d, c.args.next<u32>(), s, work + integer_digits);
          goto store;
        case 'c':
          convert_char(c.args.next<int>(), s, work);
          goto store;
        case '%':
          convert_char('%', s, work);
          goto store;
        case 'C':
          convert_wide_char(c.args.next<int>(), s, work);
          goto store;
        case 's':
          convert_string(d, c.args.next<const char*>(), s);
          goto store;
        case 'S':
          if (!store_wide_string(o, d, c.args.next<const int*>(), work)) return -1;
          goto next;
        case 'n': {
          void* target = c.args.next<void*>();
          if (d.has(short_letter) && !d.has(long_letter))
            *static_cast<short*>(target) = short(o.count);
          else
            *static_cast<int*>(target) = int(o.count);
          goto next;
        }
        case 'e': case 'E': case 'f': case 'g': case 'G':
          d.conversion = char(ch);
          if (!store_float(o, d, c.args)) return -1;
          goto next;
        default:
          break;  // not part of a directive: the text resumes at it
      }
      --f;
      goto next;
    }
  store:
    if (!store_conversion(o, d, s)) return -1;
  next:;
  }
}
