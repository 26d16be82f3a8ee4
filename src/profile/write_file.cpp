// The profile file: the header of the last monitor buffer with the total
// number of slots, every block's slots in chain order, then that buffer's
// histogram.
#include <fcntl.h>
#include <unistd.h>

#include "profile/state.h"

namespace profile {
namespace {

bool write_all(int fd, const void* data, u32 bytes) {
  return _write(fd, data, bytes) == static_cast<int>(bytes);
}

}  // namespace

bool write_file() {
  int fd = _creat(state.file_name, 0666);
  if (fd == -1) return false;
  Block* last_monitor = state.current;
  while (!last_monitor->from_monitor) last_monitor = last_monitor->prev;
  Header header = *last_monitor->header;
  header.nfunc = 0;
  for (Block* b = &state.first; b; b = b->next) header.nfunc += b->header->nfunc;

  bool ok = write_all(fd, &header, sizeof header);
  for (Block* b = &state.first; ok && b; b = b->next)
    ok = write_all(fd, b->slots(), b->header->nfunc * sizeof(Slot));
  if (ok)
    ok = write_all(fd, last_monitor->slots() + last_monitor->header->nfunc,
                   last_monitor->histogram_bytes);
  _close(fd);
  return ok;
}

}  // namespace profile
