// The names of this system's numbers, taken from the public headers when
// the host is built (tools/mknames.sh).
#pragma once

namespace host::trace {

struct Named {
  int value;
  const char* name;
};

// The name of `value` in the table, or null.
const char* error_name(int value) __attribute__((visibility("hidden")));
const char* signal_name(int value) __attribute__((visibility("hidden")));
const char* fcntl_name(int value) __attribute__((visibility("hidden")));
// The open flags other than the access mode, with their names.
struct FlagTable {
  const Named* entries;
  int count;
};
FlagTable open_flag_names() __attribute__((visibility("hidden")));

}  // namespace host::trace
