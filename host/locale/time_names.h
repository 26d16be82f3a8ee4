// The names and formats of the time locale (LC_TIME), read by strftime.
//
// Data file format, /usr/lib/locale/NAME/LC_TIME: 43 lines of text, in this
// order: the 12 abbreviated month names, the 12 full month names, the 7
// abbreviated day names (Sunday first), the 7 full day names, the time
// format (%X), the date format (%x), the date-and-time format (%c), the AM
// string and the PM string. Lines end with a newline (optional after the
// last); later lines are ignored.
#pragma once

#include "locale/data_file.h"

namespace host::locale {

struct TimeNames {
  static constexpr int abmon = 0, mon = 12, abday = 24, day = 31,
                       time_fmt = 38, date_fmt = 39, date_time_fmt = 40,
                       am = 41, pm = 42, count = 43;
  const char* item[count];
};
static_assert(sizeof(TimeNames) == 43 * sizeof(char*));

// The names in effect: the C locale's until a named LC_TIME is set.
extern const TimeNames* time_names __attribute__((visibility("hidden")));
extern const TimeNames c_time_names __attribute__((visibility("hidden")));

// Splits the file into its lines in place; false when it has too few.
bool parse_time_names(FileData& file, TimeNames& out)
    __attribute__((visibility("hidden")));

}  // namespace host::locale
