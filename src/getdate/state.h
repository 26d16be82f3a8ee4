// The date parser's state: the one home of what getdate keeps between
// calls (the locale name table and its string store, the zone names) and
// of the per-call parsing state.
#pragma once

#include <time.h>

#include "support/export.h"
#include "support/types.h"

namespace amber::getdate {

// Failure codes of getdate_err.
enum Failure : int {
  no_datemsk = 1,
  cannot_open = 2,
  no_status = 3,
  not_regular = 4,
  bad_read = 5,
  no_memory = 6,
  no_match = 7,
  invalid_input = 8,
};

// Indices of the name table, one entry per item of _time_item.
enum Entry : int {
  abmon = 0,
  mon = 12,
  abday = 24,
  day = 31,
  time_fmt = 38,
  date_fmt = 39,
  date_time_fmt = 40,
  am = 41,
  pm = 42,
  entries = 43,
};

// What the text gave, laid out like struct tm; 0 in every field means
// "not given".
struct Fields {
  int second;   // value + 1
  int minute;   // value + 1
  int hour;     // %I value, 1-12
  int day;      // 1-31
  int month;    // 1-12
  int year;     // as tm_year
  int weekday;  // weekday + 1
  int unused;   // the day-of-year position, always 0
  int zone;     // 1 standard-time name, 2 daylight-saving name
};
static_assert(sizeof(Fields) == sizeof(struct tm));
static_assert(__builtin_offsetof(Fields, weekday) == __builtin_offsetof(struct tm, tm_wday));
static_assert(__builtin_offsetof(Fields, zone) == __builtin_offsetof(struct tm, tm_isdst));

struct Parser {
  // The lower-cased locale strings by Entry, and the time locale they
  // were filled for (null: not filled).
  char** names = nullptr;
  char* saved_locale = nullptr;
  // The zone's standard and daylight-saving names as %Z matches them.
  char zone_names[2][4] = {"GMT", "   "};
  // The lower-cased copy of the caller's text and the read position.
  char* text = nullptr;
  const char* input = nullptr;
  // The date being built: localtime's record, tm_yday counted from 1; and
  // the breakdown of the current time that every template of a call starts
  // from, taken by the first.
  struct tm* ct = nullptr;
  struct tm now = {};
  bool have_now = false;
  int hour = 0;      // %H value + 1
  int meridian = 0;  // Entry am or pm
  int wrong_input = 0;
};

extern Parser parser AMBER_PRIVATE;

// The character rules the parser applies, on the current class table.
int lower(int c) AMBER_PRIVATE;
bool is_space(int c) AMBER_PRIVATE;

// Fills the name table for the current time locale and refreshes the zone
// names; false on failure.
bool settime() AMBER_PRIVATE;

// Tries the templates of the DATEMSK file against `string`; true when one
// matched, false with getdate_err set otherwise.
bool read_tmpl(const char* string, Fields& fields) AMBER_PRIVATE;

// Applies one template at the read position; true when it matched.
bool parse_fmt(const char* tmpl, int depth, Fields& fields) AMBER_PRIVATE;

// Completes the working date from the fields; false on invalid input.
bool verify(const Fields& fields) AMBER_PRIVATE;

}  // namespace amber::getdate
