// The scan engine: reads a stream under the control of a format and stores
// the converted fields through the pointer arguments.
#include <errno.h>

#include "ctype/table.h"
#include "frame/lib_version.h"
#include "scan/engine.h"

namespace scan {

namespace {

bool is_space(int c) { return amber::ctype::class_of(c) & amber::ctype::space; }

// Input white space; false when it ran up to end of input. Runs in the
// buffer are passed over at once; the slow get refills it.
template <class Source> [[gnu::always_inline]] inline bool skip_more_space(Source& in) {
  if constexpr (Source::is_text) {
    // A string ends at its zero byte, which is no space.
    const byte* p = in.bytes();
    int k = 0;
    while (is_space(p[k])) ++k;
    in.take(k);
    return p[k] != 0;
  }
  for (;;) {
    const byte* p = in.bytes();
    const int n = in.available();
    int k = 0;
    while (k < n && is_space(p[k])) ++k;
    in.take(k);
    if (k < n) return true;
    int c = in.get();
    if (c == EOF || !is_space(c)) return in.unget(c) != EOF;
  }
}

template <class Source> [[gnu::always_inline]] inline bool skip_space(Source& in) {
  // Most often the next byte is already no space.
  const byte* p = in.bytes();
  if (in.available() > 0 && !is_space(*p) && (!Source::is_text || *p != 0)) return true;
  return skip_more_space(in);
}

// A decimal number at p, saturating at `limit`; p moves past its digits.
u32 decimal(const byte*& p, u32 limit) {
  u32 n = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    u32 d = *p - '0';
    n = n > (limit - d) / 10 ? limit : n * 10 + d;
  }
  return n;
}

// What a conversion character reads. %c, %[ and %C take input white space
// as characters; %n reads nothing; every other character goes to the
// numeric reader, which refuses those that are no numeric conversion.
enum class field : u8 { number, chars, string, wide_chars, wide_string, count };

struct field_table {
  field of[256];
  constexpr field_table() : of{} {
    for (field& f : of) f = field::number;
    of['c'] = field::chars;
    of['['] = field::chars;
    of['s'] = field::string;
    of['C'] = field::wide_chars;
    of['S'] = field::wide_string;
    of['n'] = field::count;
  }
};
inline constexpr field_table fields;

// How a directive's argument number is checked: once per call, at the
// first directive that names one.
enum class positions : u8 { unchecked, well_formed, malformed };

template <class Source> int run(Source& in, const char* format, arguments& args) {
  const byte* f = reinterpret_cast<const byte*>(format);
  int result = 0;
  scan_set set;
  positions checked = positions::unchecked;
  // The call fails outright (a format error), or ends with what it has
  // (-1 when that is nothing and input ended).
  const auto at_end = [&] { return result == 0 ? EOF : result; };

  for (;;) {
    int fc = *f++;
    if (fc == 0) return result;
    if (is_space(fc)) {
      if (!flag_eof && !skip_space(in)) flag_eof = true;
      continue;
    }
    if (fc != '%' || *f == '%') {
      if (fc == '%') ++f;
      int c = in.get();
      if (c == fc) continue;
      return in.unget(c) == EOF ? at_end() : result;
    }

    // A directive: [*][n$ then again [*]] [width] [h|l|L] conversion.
    bool stow;
    u32 w;
    for (;;) {
      stow = *f != '*';
      if (!stow) ++f;
      w = decimal(f, no_width);
      if (*f != '$') break;
      ++f;
      if (checked == positions::unchecked)
        checked = positions_well_formed(format)
                      ? positions::well_formed
                      : positions::malformed;
      // Argument 0 names nothing, and a number beyond any list is not one:
      // format errors like any other.
      if (checked == positions::malformed || w == 0 || w == no_width) return EOF;
      args.select(w);
    }
    int size = 0;
    if (*f == 'l' || *f == 'h' || *f == 'L') size = *f++;
    int type = *f++;
    if (type == 0) return EOF;
    // No width: as many characters as match, or one for %c and %C.
    int width = w != 0 ? int(w) : type == 'c' || type == 'C' ? 1 : no_width;
    if (type == '[') {
      const char* after = setup(reinterpret_cast<const char*>(f), set);
      if (after == nullptr) return EOF;
      f = reinterpret_cast<const byte*>(after);
    }
    const field kind = fields.of[type];
    if (kind != field::count) {
      if (kind != field::chars && kind != field::wide_chars && !flag_eof &&
          !skip_space(in))
        return at_end();
    }

    int matched;
    switch (kind) {
      case field::wide_chars: case field::wide_string:
        matched = wstring(in, args, stow, type, width);
        break;
      case field::chars: case field::string:
        matched = string(in, args, stow, type, width, &set);
        break;
      case field::count:
        if (stow) {
          void* p = args.next();
          if (size == 'h') *static_cast<short*>(p) = short(chcount);
          else *static_cast<int*>(p) = chcount;
        }
        continue;
      case field::number:
        // %D, %O, %X, %E, %F, %G read like their lower-case forms and, in
        // the compatibility mode, assign a long or a double.
        if (amber::ctype::class_of(type) & amber::ctype::upper) {
          type = amber::ctype::conv_of(type);
          if (_lib_version == 0) size = 'l';
        }
        matched = number(in, args, stow, type, width, size);
        break;
    }
    if (matched == 0) return flag_eof ? at_end() : result;
    result += stow;
  }
}

}  // namespace

}  // namespace scan

extern "C" int _doscan(FILE* stream, const char* format, __builtin_va_list ap) {
  using namespace scan;
  if (!stdio::has(stream, _IOREAD | _IORW)) {
    errno = EBADF;
    return EOF;
  }
  const bool text = is_string_source(stream);
  // An update stream that is writing gives its output to the descriptor
  // before it turns to reading, so that neither is lost.
  if (!text && stdio::exactly(stream, _IOREAD | _IOWRT, _IOWRT) &&
      fflush(stream) == EOF)
    return EOF;
  chcount = 0;
  flag_eof = false;
  arguments args{ap, ap};
  if (text) {
    string_source in(stream);
    return run(in, format, args);
  }
  stream_source in(stream);
  return run(in, format, args);
}
