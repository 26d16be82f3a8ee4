// The C locale's time names, and the reader of LC_TIME data files.
#include "locale/time_names.h"

#include "locale/c_time_names.h"

namespace host::locale {

// The C locale's names, from the one list the locale tool shares.
constexpr TimeNames from_text() {
  TimeNames t{};
  for (int i = 0; i < TimeNames::count; ++i) t.item[i] = c_time_text[i];
  return t;
}
static_assert(c_time_lines == TimeNames::count);

constinit const TimeNames c_time_names = from_text();

const TimeNames* time_names = &c_time_names;

bool parse_time_names(FileData& file, TimeNames& out) {
  char* p = file.bytes;
  char* end = file.bytes + file.size;
  for (int i = 0; i < TimeNames::count; ++i) {
    if (p >= end) return false;
    out.item[i] = p;
    while (p < end && *p != '\n') ++p;
    *p++ = '\0';  // the NUL after the data stands in for a last newline
  }
  return true;
}

}  // namespace host::locale
