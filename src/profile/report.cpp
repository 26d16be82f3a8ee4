// Reporting a failure of the profiler on descriptor 2.
#include <errno.h>
#include <string.h>
#include <unistd.h>

#include "profile/state.h"

namespace profile {

void report(const char* text) {
  const char* message = strerror(errno);
  if (*text) {
    _write(2, text, strlen(text));
    _write(2, ": ", 2);
  }
  _write(2, message, strlen(message));
  _write(2, "\n", 1);
}

}  // namespace profile
