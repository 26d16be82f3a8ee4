// strftime: a broken-down time as text, with the names and formats of the
// current time locale.
//
// Conversions: %a %A %b %B %c %C %d %D %e %g %G %h %H %I %j %m %M %n %p %r
// %R %S %t %T %u %U %V %w %W %x %X %y %Y %Z %%; the E and O modifiers are
// accepted and ignored. An unknown conversion is copied as it stands. A
// field outside its range prints as '?' instead of reading past a table.
#include <time.h>

#include "locale/time_names.h"

using host::locale::TimeNames;

namespace {

// Locale formats may name %c, %x or %X themselves; nesting stops here.
constexpr int max_depth = 4;

class Out {
 public:
  Out(char* s, size_t room) : p_(s), end_(s + room) {}
  bool put(const char* s, size_t n) {
    if (static_cast<size_t>(end_ - p_) <= n) {
      full_ = true;
      return false;
    }
    __builtin_memcpy(p_, s, n);
    p_ += n;
    return true;
  }
  bool put(const char* s) {
    size_t n = 0;
    while (s[n]) ++n;
    return put(s, n);
  }
  // `width` digits, zero-padded (or blank-padded when `pad` is ' ').
  bool number(long v, int width, char pad = '0') {
    char buf[16];
    int i = sizeof buf;
    bool neg = v < 0;
    unsigned long u = neg ? 0ul - static_cast<unsigned long>(v) : v;
    do buf[--i] = static_cast<char>('0' + u % 10); while (u /= 10);
    while (static_cast<int>(sizeof buf) - i < width - neg) buf[--i] = pad;
    if (neg) buf[--i] = '-';
    return put(buf + i, sizeof buf - i);
  }
  bool full() const { return full_; }
  char* at() const { return p_; }

 private:
  char* p_;
  char* end_;
  bool full_ = false;
};

const char* item(int base, int index, int count) {
  if (index < 0 || index >= count) return "?";
  return host::locale::time_names->item[base + index];
}

long full_year(const tm* t) { return 1900L + t->tm_year; }

// Weekday (0 = Sunday) of 31 December of year y, for the ISO week rules.
int weekday_dec31(long y) {
  long d = (y + y / 4 - y / 100 + y / 400) % 7;
  return static_cast<int>(d < 0 ? d + 7 : d);
}
int iso_weeks(long y) {
  return 52 + (weekday_dec31(y) == 4 || weekday_dec31(y - 1) == 3);
}

// The ISO 8601 week number and its year.
void iso_week(const tm* t, int& week, long& year) {
  year = full_year(t);
  int monday_based = (t->tm_wday + 6) % 7;
  week = (t->tm_yday - monday_based + 10) / 7;
  if (week < 1) {
    --year;
    week = iso_weeks(year);
  } else if (week > iso_weeks(year)) {
    ++year;
    week = 1;
  }
}

long positive_mod(long v, long m) { return v % m < 0 ? v % m + m : v % m; }

bool format(Out& out, const char* f, const tm* t, int depth);

bool convert(Out& out, char c, const tm* t, int depth) {
  const TimeNames& n = *host::locale::time_names;
  switch (c) {
    case 'a': return out.put(item(TimeNames::abday, t->tm_wday, 7));
    case 'A': return out.put(item(TimeNames::day, t->tm_wday, 7));
    case 'b':
    case 'h': return out.put(item(TimeNames::abmon, t->tm_mon, 12));
    case 'B': return out.put(item(TimeNames::mon, t->tm_mon, 12));
    case 'c': return format(out, n.item[TimeNames::date_time_fmt], t, depth + 1);
    case 'C': return out.number(full_year(t) / 100, 2);
    case 'd': return out.number(t->tm_mday, 2);
    case 'D': return format(out, "%m/%d/%y", t, depth + 1);
    case 'e': return out.number(t->tm_mday, 2, ' ');
    case 'g': {
      int w;
      long y;
      iso_week(t, w, y);
      return out.number(positive_mod(y, 100), 2);
    }
    case 'G': {
      int w;
      long y;
      iso_week(t, w, y);
      return out.number(y, 4);
    }
    case 'H': return out.number(t->tm_hour, 2);
    case 'I': return out.number(t->tm_hour % 12 == 0 ? 12 : t->tm_hour % 12, 2);
    case 'j': return out.number(t->tm_yday + 1, 3);
    case 'm': return out.number(t->tm_mon + 1, 2);
    case 'M': return out.number(t->tm_min, 2);
    case 'n': return out.put("\n", 1);
    case 'p':
      return out.put(n.item[t->tm_hour < 12 ? TimeNames::am : TimeNames::pm]);
    case 'r': return format(out, "%I:%M:%S %p", t, depth + 1);
    case 'R': return format(out, "%H:%M", t, depth + 1);
    case 'S': return out.number(t->tm_sec, 2);
    case 't': return out.put("\t", 1);
    case 'T': return format(out, "%H:%M:%S", t, depth + 1);
    case 'u': return out.number(t->tm_wday == 0 ? 7 : t->tm_wday, 1);
    case 'U': return out.number((t->tm_yday + 7 - t->tm_wday) / 7, 2);
    case 'V': {
      int w;
      long y;
      iso_week(t, w, y);
      return out.number(w, 2);
    }
    case 'w': return out.number(t->tm_wday, 1);
    case 'W':
      return out.number((t->tm_yday + 7 - (t->tm_wday + 6) % 7) / 7, 2);
    case 'x': return format(out, n.item[TimeNames::date_fmt], t, depth + 1);
    case 'X': return format(out, n.item[TimeNames::time_fmt], t, depth + 1);
    case 'y': return out.number(positive_mod(full_year(t), 100), 2);
    case 'Y': return out.number(full_year(t), 1);
    case 'Z':
      // Standard or daylight-saving name; nothing when it is not known.
      if (t->tm_isdst < 0) return true;
      return out.put(_tzname[t->tm_isdst > 0 ? 1 : 0]);
    case '%': return out.put("%", 1);
    default: {
      char unknown[2] = {'%', c};
      return out.put(unknown, 2);
    }
  }
}

bool format(Out& out, const char* f, const tm* t, int depth) {
  if (depth > max_depth) return true;
  while (*f) {
    // The text up to the next conversion goes out in one piece.
    const char* run = f;
    while (*f && *f != '%') ++f;
    if (f != run && !out.put(run, f - run)) return false;
    if (!*f) break;
    ++f;  // the '%'
    if (*f == 'E' || *f == 'O') ++f;
    if (!*f) return out.put("%", 1);
    if (!convert(out, *f++, t, depth)) return false;
  }
  return true;
}

}  // namespace

extern "C" size_t strftime(char* s, size_t maxsize, const char* fmt,
                           const struct tm* t) {
  if (!s || maxsize == 0 || !fmt || !t) return 0;
  Out out(s, maxsize);
  if (!format(out, fmt, t, 0) || out.full()) {
    s[0] = '\0';
    return 0;
  }
  *out.at() = '\0';
  return out.at() - s;
}
