// The C locale's time names, and the reader of LC_TIME data files.
#include "locale/time_names.h"

namespace host::locale {

constinit const TimeNames c_time_names = {{
    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
    "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat",
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
    "Saturday",
    "%H:%M:%S", "%m/%d/%y", "%a %b %d %H:%M:%S %Y",
    "AM", "PM",
}};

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
