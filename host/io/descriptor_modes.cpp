// The per-descriptor record of the flags Linux cannot keep apart.
#include "io/descriptor_modes.h"

#include <fcntl.h>

#include "kernel/syscall.h"
#include "support/types.h"

namespace host::modes {
namespace {

using amber::u8;

enum : u8 {
  asked_ndelay = 1,    // O_NDELAY set: would-block transfers give 0
  asked_nonblock = 2,  // O_NONBLOCK set: they give -1 and EAGAIN
  asked_rsync = 4,
  asked_sync = 8,
  emulate_sync = 16,   // O_SYNC through F_SETFL: fsync after each write
  emulate_dsync = 32,  // O_DSYNC through F_SETFL: fdatasync after each write
};

// Descriptors beyond the table keep Linux's view (O_NONBLOCK, O_SYNC).
constexpr int tracked = 4096;
u8 record[tracked];

constexpr i32 nr_fdatasync = 148;

bool in_table(int fd) { return fd >= 0 && fd < tracked; }

u8 asked(int f) {
  return u8((f & O_NDELAY ? asked_ndelay : 0) | (f & O_NONBLOCK ? asked_nonblock : 0) |
            (f & O_RSYNC ? asked_rsync : 0) | (f & O_SYNC ? asked_sync : 0));
}

}  // namespace

void opened(int fd, int f) {
  if (in_table(fd)) record[fd] = asked(f);
}

void set_by_fcntl(int fd, int f) {
  if (!in_table(fd)) return;
  // Linux ignores the synchronous bits of F_SETFL, so the host keeps them.
  record[fd] = u8(asked(f) | (f & (O_SYNC | O_RSYNC) ? emulate_sync : 0) |
                  (f & O_DSYNC ? emulate_dsync : 0));
}

void duplicated(int from, int to) {
  if (in_table(to)) record[to] = in_table(from) ? record[from] : 0;
}

void forgotten(int fd) {
  if (in_table(fd)) record[fd] = 0;
}

int reported(int fd, int f) {
  if (!in_table(fd)) return f;
  const u8 r = record[fd];
  if ((f & O_NONBLOCK) && (r & (asked_ndelay | asked_nonblock)))
    f = (f & ~O_NONBLOCK) | (r & asked_ndelay ? O_NDELAY : 0) |
        (r & asked_nonblock ? O_NONBLOCK : 0);
  if ((f & O_SYNC) || (r & emulate_sync)) {
    f &= ~O_SYNC;
    if (r & (asked_sync | asked_rsync))
      f |= (r & asked_rsync ? O_RSYNC : 0) | (r & asked_sync ? O_SYNC : 0);
    else
      f |= O_SYNC;
  }
  if (r & emulate_dsync) f |= O_DSYNC;
  return f;
}

bool would_block_gives_zero(int fd) {
  return in_table(fd) && (record[fd] & (asked_ndelay | asked_nonblock)) == asked_ndelay;
}

void written(int fd) {
  if (!in_table(fd)) return;
  if (record[fd] & emulate_sync)
    call(nr::fsync, fd);
  else if (record[fd] & emulate_dsync)
    call(nr_fdatasync, fd);
}

}  // namespace host::modes
