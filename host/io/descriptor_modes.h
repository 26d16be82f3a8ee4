// What a program asked of a descriptor where Linux keeps less than this
// system: O_NDELAY and O_NONBLOCK are one Linux mode, O_RSYNC is folded into
// O_SYNC, and F_SETFL cannot turn O_SYNC or O_DSYNC on. A record per
// descriptor keeps which flags the program set, so F_GETFL gives them back
// as set, an O_NDELAY transfer that would block returns 0, and synchronous
// writes asked for by F_SETFL are made so by the host.
#pragma once

namespace host::modes {

// The flags the program gave to open, creat (none) or F_SETFL.
void opened(int fd, int system_flags);
void set_by_fcntl(int fd, int system_flags);

// A new descriptor that shares another's open file, and one that is gone.
void duplicated(int from, int to);
void forgotten(int fd);

// F_GETFL: the kernel's flags, already in this system's numbering, with the
// program's own choice of the paired flags put back.
int reported(int fd, int system_flags);

// The result of a transfer that the kernel refused because it would block
// (raw: the kernel's -EAGAIN) on a descriptor in O_NDELAY mode: 0.
bool would_block_gives_zero(int fd);

// After a successful write: the data goes to the device now when the
// program asked F_SETFL for synchronous writes.
void written(int fd);

}  // namespace host::modes
