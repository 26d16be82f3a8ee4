// The terminal test: does the descriptor answer the get-settings request?
#include <errno.h>
#include <stdio.h>

#include "stdio/host.h"
#include "support/export.h"

namespace {
// Request 0x5401 fills a terminal settings record; this has room to spare.
constexpr int get_settings = 0x5401;
struct Settings {
  unsigned char bytes[128];
};
}  // namespace

extern "C" int _isatty(int fd) {
  int saved = errno;
  Settings s;
  if (_ioctl(fd, get_settings, &s) != -1) return 1;
  errno = saved;
  return 0;
}
AMBER_WEAK_ALIAS(_isatty, isatty);
