// Applying a template to the input: ordinary characters, white space and
// the conversions, filling the field record.
#include <string.h>
#include <time.h>

#include "getdate/state.h"

namespace amber::getdate {
namespace {

// Locale formats may name %c, %x or %X inside themselves; nesting stops
// here rather than recursing without end.
constexpr int deepest = 4;

// Outcome of one element.
enum class Step { matched, no_match, invalid };

const char*& in() { return parser.input; }

// White space of the input, newlines kept unless `newlines`.
void skip_space(bool newlines) {
  const char*& s = in();
  while (*s && is_space(static_cast<unsigned char>(*s)) && (newlines || *s != '\n')) ++s;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Up to n digits; -1 when the input does not start with one.
int number(int n) {
  const char*& s = in();
  if (!is_digit(*s)) return -1;
  int value = 0;
  for (; n > 0 && is_digit(*s); --n) value = value * 10 + (*s++ - '0');
  return value;
}

// The first of the name-table entries first..last that begins the input;
// consumed, and its index returned; -1 when none does.
int search(int first, int last) {
  for (int i = first; i <= last; ++i) {
    const char* name = parser.names[i];
    const usize n = strlen(name);
    if (strncmp(name, in(), n) == 0) {
      in() += n;
      return i;
    }
  }
  return -1;
}

// Stores into a field: a different value already there is a conflict.
Step store(int& field, int value) {
  if (field != 0 && field != value) return Step::invalid;
  field = value;
  return Step::matched;
}

// A number in lo..hi stored as value + bias; outside: no match.
Step ranged(int& field, int digits, int lo, int hi, int bias) {
  const int v = number(digits);
  if (v < lo || v > hi) return Step::no_match;
  return store(field, v + bias);
}

Step named(int& field, int first, int last, int bias) {
  const int i = search(first, last);
  return i < 0 ? Step::no_match : store(field, i + bias);
}

Step literal(char c) {
  if (*in() != c) return Step::no_match;
  ++in();
  return Step::matched;
}

Step year4(Fields& f) {
  const int v = number(4);
  if (v < 1970 || v > 2037) return Step::invalid;
  return store(f.year, v - 1900);
}

// Two-digit years: 1970-1999 while the current year is before 2000,
// 2000-2037 from then on.
Step year2(Fields& f) {
  const int v = number(2);
  if (parser.ct->tm_year < 100) {
    if (v < 70 || v > 99) return Step::invalid;
    return store(f.year, v);
  }
  if (v < 0 || v > 37) return Step::invalid;
  return store(f.year, v + 100);
}

Step zone(Fields& f) {
  const char(&names)[2][4] = parser.zone_names;
  if (!names[0][0]) return Step::matched;
  for (int i = 0; i < 2; ++i) {
    const usize n = strlen(names[i]);
    if (strncmp(names[i], in(), n) == 0) {
      in() += n;
      return store(f.zone, i + 1);
    }
  }
  return Step::no_match;
}

Step nested(const char* tmpl, int depth, Fields& f) {
  if (depth >= deepest) return Step::no_match;
  return parse_fmt(tmpl, depth + 1, f) ? Step::matched : Step::no_match;
}

Step conversion(char c, int depth, Fields& f) {
  Parser& p = parser;
  switch (c) {
    case '%': return literal('%');
    case 'n': return literal('\n');
    case 't': return literal('\t');
    case 'a': return named(f.weekday, abday, abday + 6, 1 - abday);
    case 'A': return named(f.weekday, day, day + 6, 1 - day);
    case 'b':
    case 'h': return named(f.month, abmon, abmon + 11, 1 - abmon);
    case 'B': return named(f.month, mon, mon + 11, 1 - mon);
    case 'p': return named(p.meridian, am, pm, 0);
    case 'd':
    case 'e': return ranged(f.day, 2, 1, 31, 0);
    case 'H': return ranged(p.hour, 2, 0, 23, 1);
    case 'I': return ranged(f.hour, 2, 1, 12, 0);
    case 'm': return ranged(f.month, 2, 1, 12, 0);
    case 'M': return ranged(f.minute, 2, 0, 59, 1);
    case 'S': return ranged(f.second, 2, 0, 59, 1);
    case 'w': return ranged(f.weekday, 1, 0, 6, 1);
    case 'Y': return year4(f);
    case 'y': return year2(f);
    case 'Z': return zone(f);
    case 'c': return nested(p.names[date_time_fmt], depth, f);
    case 'x': return nested(p.names[date_fmt], depth, f);
    case 'X': return nested(p.names[time_fmt], depth, f);
    case 'D': return nested("%m/%d/%y", depth, f);
    case 'r': return nested("%I:%M:%S %p", depth, f);
    case 'R': return nested("%H:%M", depth, f);
    case 'T': return nested("%H:%M:%S", depth, f);
    default: return Step::invalid;
  }
}

// The working date at the start of a top-level template: now, with the
// day of the year counted from 1. The current time is broken down once a
// call; later templates start from a copy in localtime's record.
void reset(Fields& f) {
  if (!parser.have_now) {
    const time_t now = time(nullptr);
    parser.ct = localtime(&now);
    parser.now = *parser.ct;
    parser.have_now = true;
  }
  *parser.ct = parser.now;
  ++parser.ct->tm_yday;
  parser.hour = parser.meridian = 0;
  f = Fields{};
}

}  // namespace

bool parse_fmt(const char* tmpl, int depth, Fields& f) {
  if (depth == 0) reset(f);
  const char* t = tmpl;
  while (*t) {
    if (!(t[0] == '%' && t[1] == 't')) skip_space(false);
    Step step;
    if (*t == '%') {
      step = conversion(t[1], depth, f);
      t += t[1] ? 2 : 1;
    } else if (is_space(static_cast<unsigned char>(*t))) {
      while (is_space(static_cast<unsigned char>(*t))) ++t;
      if (*t == '%') continue;
      if (!*t && !*in()) break;
      step = literal(static_cast<char>(lower(static_cast<unsigned char>(*t))));
      if (*t) ++t;
    } else {
      step = literal(static_cast<char>(lower(static_cast<unsigned char>(*t++))));
    }
    if (step == Step::invalid) ++parser.wrong_input;
    if (step != Step::matched) return false;
  }
  if (depth > 0) return true;
  skip_space(true);
  return !*in() && verify(f);
}

}  // namespace amber::getdate
