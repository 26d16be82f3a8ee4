// Opening the console log device, and measuring a formatted text without
// storing it.
#include "messages/console_log.h"

#include <fcntl.h>
#include <stdio.h>

namespace messages {

int open_conslog(bool* marked) {
  int fd = _open(conslog_path, O_WRONLY);
  *marked = fd >= 0 && _fcntl(fd, F_SETFD, FD_CLOEXEC) != -1;
  return fd;
}

int measure(const char* format, __builtin_va_list ap) {
  FILE* null = fopen("/dev/null", "w");
  if (!null) return -1;
  int n = vfprintf(null, format, ap);
  if (fclose(null) != 0) return -1;
  return n;
}

}  // namespace messages
