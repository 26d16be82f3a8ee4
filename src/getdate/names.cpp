// The name table: the locale strings getdate matches, lower-cased and kept
// in a string store until the time locale changes; and the zone names.
#include <errno.h>
#include <langinfo.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "ctype/table.h"
#include "getdate/state.h"

extern "C" {
// The nl_langinfo items of the name table's entries, and a final 0.
constinit const int _time_item[44] = {
    ABMON_1, ABMON_2, ABMON_3, ABMON_4, ABMON_5, ABMON_6, ABMON_7, ABMON_8,
    ABMON_9, ABMON_10, ABMON_11, ABMON_12,
    MON_1, MON_2, MON_3, MON_4, MON_5, MON_6, MON_7, MON_8, MON_9, MON_10,
    MON_11, MON_12,
    ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_5, ABDAY_6, ABDAY_7,
    DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7,
    T_FMT, D_FMT, D_T_FMT, AM_STR, PM_STR, 0};
}
static_assert(sizeof _time_item == 176);

namespace amber::getdate {

Parser parser;

int lower(int c) {
  return ctype::class_of(c) & ctype::upper ? ctype::conv_of(c) : c;
}

bool is_space(int c) { return ctype::class_of(c) & ctype::space; }

namespace {

constexpr usize table_bytes = 44 * sizeof(char*);
constexpr usize least_block = 512;

// A block of the string store: its header, then `capacity` bytes of text.
struct Block {
  usize used;
  usize capacity;
  Block* next;
  char* area() { return reinterpret_cast<char*>(this + 1); }
};
static_assert(sizeof(Block) == 12);

Block* hunk;  // newest first; strings are written into the newest

// Makes the first block with n free bytes the newest, so that the blocks
// emptied for a new locale are filled again before any is added; false
// when none has room.
bool reuse(usize n) {
  if (!hunk) return false;
  if (hunk->capacity - hunk->used >= n) return true;
  for (Block** link = &hunk->next; *link; link = &(*link)->next) {
    Block* b = *link;
    if (b->capacity - b->used < n) continue;
    *link = b->next;
    b->next = hunk;
    hunk = b;
    return true;
  }
  return false;
}

char* savestr(const char* s) {
  const usize n = strlen(s) + 1;
  if (!reuse(n)) {
    const usize capacity = max(2 * n, least_block);
    auto* b = static_cast<Block*>(_libc_malloc(capacity + 16));
    if (!b) {
      _getdate_err = no_memory;
      return nullptr;
    }
    *b = {0, capacity, hunk};
    hunk = b;
  }
  char* at = hunk->area() + hunk->used;
  memcpy(at, s, n);
  hunk->used += n;
  return at;
}

// Lower case, except a character directly after a '%', so that the
// conversions in the locale's formats keep their letters.
void strtolower(char* s) {
  char before = '\0';
  for (; *s; ++s) {
    const char c = *s;
    if (before != '%') *s = static_cast<char>(lower(static_cast<unsigned char>(c)));
    before = c;
  }
}

// At most three characters of the zone's name, lower-cased, up to the
// first space: a zone without daylight-saving time has an empty second.
void copy_zone_name(char (&to)[4], const char* from) {
  strncpy(to, from ? from : "", 3);
  for (char* p = to; *p; ++p) {
    if (*p == ' ') {
      *p = '\0';
      break;
    }
    *p = static_cast<char>(lower(static_cast<unsigned char>(*p)));
  }
}

bool fill_names(const char* locale) {
  for (Block* b = hunk; b; b = b->next) b->used = 0;
  char* name = savestr(locale);
  if (!name) return false;
  for (int i = 0; i < entries; ++i) {
    char* s = savestr(_nl_langinfo(_time_item[i]));
    if (!s) return false;
    strtolower(s);
    parser.names[i] = s;
  }
  parser.saved_locale = name;
  return true;
}

}  // namespace

bool settime() {
  Parser& p = parser;
  if (!p.names && !(p.names = static_cast<char**>(_libc_malloc(table_bytes)))) {
    errno = ENOMEM;
    p.saved_locale = nullptr;
    return false;
  }
  _tzset();
  copy_zone_name(p.zone_names[0], _tzname[0]);
  copy_zone_name(p.zone_names[1], _tzname[1]);
  const char* locale = setlocale(LC_TIME, nullptr);
  if (p.saved_locale && strcmp(p.saved_locale, locale) == 0) return true;
  p.saved_locale = nullptr;
  return fill_names(locale);
}

}  // namespace amber::getdate
