// The system log client's one home of state: the configuration record,
// created by the first _abi_openlog.
#pragma once

#include <syslog.h>

namespace slog {

struct Config {
  int fd;  // the log device, -1 while closed
  int options;
  const char* ident;  // the caller's string, not copied
  int mask;           // bit n: level n is logged
  int reserved;
  int facility;  // the default, already times 8
};
static_assert(sizeof(Config) == 24);
static_assert(__builtin_offsetof(Config, mask) == 12);
static_assert(__builtin_offsetof(Config, facility) == 20);

inline constexpr int all_levels = 0xff;
inline constexpr int facility_mask = LOG_FACMASK;
inline constexpr int facility_count = LOG_NFACILITIES;

extern Config* __syslog;  // null until _abi_openlog

}  // namespace slog
