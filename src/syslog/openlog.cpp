// Configuring the system log client: identity, options, default facility
// and level mask; opening and closing the log device.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "messages/console_log.h"
#include "syslog/config.h"

namespace slog {
Config* __syslog;
}

using slog::__syslog;

extern "C" void _abi_openlog(const char* ident, int logopt, int facility) {
  if (!__syslog) {
    auto* c = static_cast<slog::Config*>(calloc(1, sizeof(slog::Config)));
    if (!c) return;
    c->fd = -1;
    c->ident = "syslog";
    c->mask = slog::all_levels;
    c->facility = LOG_USER;
    __syslog = c;
  }
  if (ident) __syslog->ident = ident;
  __syslog->options = logopt;
  if (facility) __syslog->facility = facility & slog::facility_mask;
  if (__syslog->fd < 0 && (logopt & LOG_NDELAY)) {
    bool marked;
    __syslog->fd = messages::open_conslog(&marked);
  }
}

extern "C" void _abi_closelog(void) {
  if (!__syslog) return;
  _close(__syslog->fd);
  __syslog->fd = -1;
}

// Before _abi_openlog there is no mask to report or change: 0, and no
// record is made.
extern "C" int _abi_setlogmask(int mask) {
  if (!__syslog) return 0;
  int previous = __syslog->mask;
  if (mask) __syslog->mask = mask;
  return previous;
}
