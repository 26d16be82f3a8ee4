// Open and status flags: this system's <fcntl.h> values and Linux's, in one
// table read both ways.
#pragma once

#include <fcntl.h>

namespace host::flags {

struct Pair {
  int system_bits;
  int linux_bits;
};

namespace linux_open {
inline constexpr int creat = 0100, excl = 0200, noctty = 0400, trunc = 01000,
                     append = 02000, nonblock = 04000, dsync = 010000,
                     sync = 04010000, largefile = 0100000;
}

// O_SYNC before O_DSYNC: Linux's O_SYNC includes the O_DSYNC bit, and the
// reverse translation takes the bits of each match away.
inline constexpr Pair pairs[] = {
    {O_APPEND, linux_open::append},   {O_SYNC, linux_open::sync},
    {O_DSYNC, linux_open::dsync},     {O_NONBLOCK, linux_open::nonblock},
    {O_CREAT, linux_open::creat},     {O_TRUNC, linux_open::trunc},
    {O_EXCL, linux_open::excl},       {O_NOCTTY, linux_open::noctty},
    // Linux has one non-blocking mode; synchronised reads are O_SYNC's.
    {O_NDELAY, linux_open::nonblock}, {O_RSYNC, linux_open::sync},
};
inline constexpr int reverse_pairs = 8;  // the pairs above read backwards

constexpr int to_linux(int f) {
  int l = f & O_ACCMODE;
  for (const Pair& p : pairs)
    if (f & p.system_bits) l |= p.linux_bits;
  return l;
}

constexpr int to_system(int l) {
  int f = l & O_ACCMODE;
  for (int i = 0; i < reverse_pairs; ++i) {
    const Pair& p = pairs[i];
    if ((l & p.linux_bits) == p.linux_bits) {
      f |= p.system_bits;
      l &= ~p.linux_bits;
    }
  }
  return f;
}

static_assert(to_system(to_linux(O_WRONLY | O_CREAT | O_TRUNC)) ==
              (O_WRONLY | O_CREAT | O_TRUNC));
static_assert(to_system(linux_open::sync) == O_SYNC);
static_assert(to_linux(O_NDELAY) == linux_open::nonblock);

}  // namespace host::flags
