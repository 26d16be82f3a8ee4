// Making a FIFO: a special file of the FIFO type with the mode's permission
// bits.
#include <sys/stat.h>

#include "frame/status.h"
#include "support/export.h"

extern "C" int _mkfifo(const char* path, mode_t mode) {
  return _mknod(path, (mode & 0777) | S_IFIFO, 0);
}
AMBER_WEAK_ALIAS(_mkfifo, mkfifo);
