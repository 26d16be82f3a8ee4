// nl_langinfo: locale information items, from the host's strftime and
// message catalogues and from localeconv, with built-in defaults where the
// locale gives nothing. Never a null pointer.
#include <errno.h>
#include <langinfo.h>
#include <limits.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "support/export.h"
#include "support/types.h"

namespace amber::locale {
namespace {

constexpr usize buffer_size = 128;
constexpr nl_item first_item = DAY_1, last_item = PM_STR;

// The one answer buffer, allocated on the first call that can get it.
char* buffer;

char* text(const char* s) { return const_cast<char*>(s); }

// Defaults for when strftime produces nothing, in the system's spelling.
constexpr const char* days[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
constexpr const char* abdays[7] = {"Sun", "Mon", "Tue", "Wed",
                                   "Thur", "Fri", "Sat"};
constexpr const char* months[12] = {
    "January", "Feburary", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr const char* abmonths[12] = {"Jan", "Feb", "Mar", "Apr",
                                      "May", "Jun", "Jul", "Aug",
                                      "Sep", "Oct", "Nov", "Dec"};

// A name item: the strftime conversion of a record that holds only the
// day, the month or the hour; the default when it produces nothing.
char* name(nl_item item) {
  struct tm tm = {};
  const char* format;
  const char* fallback;
  if (item <= DAY_7) {
    tm.tm_wday = item - DAY_1;
    format = "%A", fallback = days[tm.tm_wday];
  } else if (item <= ABDAY_7) {
    tm.tm_wday = item - ABDAY_1;
    format = "%a", fallback = abdays[tm.tm_wday];
  } else if (item <= MON_12) {
    tm.tm_mon = item - MON_1;
    format = "%B", fallback = months[tm.tm_mon];
  } else if (item <= ABMON_12) {
    tm.tm_mon = item - ABMON_1;
    format = "%b", fallback = abmonths[tm.tm_mon];
  } else {
    tm.tm_hour = item == AM_STR ? 1 : 13;
    format = "%p", fallback = item == AM_STR ? "AM" : "PM";
  }
  return strftime(buffer, buffer_size, format, &tm) ? buffer : text(fallback);
}

// '-' and the currency symbol when it precedes the amount, '+' and the
// symbol when it follows; empty when the locale has no symbol.
char* currency() {
  const struct lconv* lc = localeconv();
  if (lc->p_cs_precedes == CHAR_MAX || lc->currency_symbol[0] == '\0')
    return text("");
  buffer[0] = lc->p_cs_precedes == 1 ? '-' : '+';
  const usize n = min(strlen(lc->currency_symbol), buffer_size - 2);
  memcpy(buffer + 1, lc->currency_symbol, n);
  buffer[n + 1] = '\0';
  return buffer;
}

struct Message {
  const char* id;
  const char* fallback;
};

// A message of "Xopen_info" looked up with LC_MESSAGES set to `locale` for
// the time of the lookup. The buffer keeps the LC_MESSAGES name to restore.
// A locale or catalogue that cannot be read gives the default, not a
// failure, so errno stays as the caller had it.
char* message(Message m, const char* locale) {
  const int saved_errno = errno;
  const char* current = setlocale(LC_MESSAGES, nullptr);
  const usize n = current ? strlen(current) : 0;
  memcpy(buffer, current ? current : "", n + 1);
  setlocale(LC_MESSAGES, locale);
  const char* found = _gettxt(m.id, m.fallback);
  setlocale(LC_MESSAGES, buffer);
  errno = saved_errno;
  return text(strcmp(found, "Message not found!!\n") == 0 ? m.fallback : found);
}

// The locale named first in the full locale name: the whole name when all
// categories agree, otherwise its first component. Copied behind the room
// that message() uses.
const char* first_locale() {
  const char* all = setlocale(LC_ALL, nullptr);
  if (!all || all[0] != '/') return all;
  char* out = buffer + buffer_size / 2;
  usize n = 0;
  for (const char* p = all + 1; *p && *p != '/' && n < buffer_size / 2 - 1; ++p)
    out[n++] = *p;
  out[n] = '\0';
  return out;
}

}  // namespace
}  // namespace amber::locale

extern "C" char* _nl_langinfo(nl_item item) {
  using namespace amber::locale;
  if (!buffer) buffer = static_cast<char*>(malloc(buffer_size));
  if (!buffer || item < first_item || item > last_item) return text("");
  switch (item) {
    case RADIXCHAR: return localeconv()->decimal_point;
    case THOUSEP: return localeconv()->thousands_sep;
    case CRNCYSTR: return currency();
    case T_FMT: return message({"Xopen_info:1", "%H:%M:%S"}, setlocale(LC_TIME, nullptr));
    case D_FMT: return message({"Xopen_info:2", "%m/%d/%y"}, setlocale(LC_TIME, nullptr));
    case D_T_FMT:
      return message({"Xopen_info:3", "%a %b %d %H:%M:%S %Y"}, setlocale(LC_TIME, nullptr));
    case YESSTR: return message({"Xopen_info:4", "yes"}, first_locale());
    case NOSTR: return message({"Xopen_info:5", "no"}, first_locale());
    default: return name(item);
  }
}
AMBER_WEAK_ALIAS(_nl_langinfo, nl_langinfo);
