// The C locale's time names and formats, in the order of the LC_TIME data
// file (see time_names.h), with no dependency, so that the host and the
// locale data tool (a program for the build machine) read them from one
// place.
#pragma once

namespace host::locale {

inline constexpr int c_time_lines = 43;
inline constexpr const char* c_time_text[c_time_lines] = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
    "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat",
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
    "Saturday",
    "%H:%M:%S", "%m/%d/%y", "%a %b %d %H:%M:%S %Y",
    "AM", "PM",
};

}  // namespace host::locale
