// Waiting for descriptors through the host's poll: the three sets become one
// poll list, the time-out becomes milliseconds, and the returned events are
// written back into the sets.
#include <errno.h>
#include <poll.h>
#include <sys/time.h>

#include "support/types.h"

using amber::u32;

namespace {

constexpr int max_fds = FD_SETSIZE;
constexpr int words = FD_SETSIZE / NFDBITS;
static_assert(sizeof(fd_set) == words * 4);
static_assert(sizeof(struct pollfd) == 8);
static_assert(sizeof(struct timeval) == 8);

constexpr short readable = POLLRDNORM, writable = POLLOUT,
                exceptional = POLLRDBAND;

// The three sets, as words; a set the caller did not give reads as empty
// and is never written.
struct Sets {
  u32* set[3];
  static constexpr short event[3] = {readable, writable, exceptional};

  u32 word(int s, int w) const {
    return set[s] ? set[s][w] : 0u;
  }
  void clear_word(int w) {
    for (u32* s : set)
      if (s) s[w] = 0;
  }
};

// The time-out in milliseconds, -1 for none; false for an invalid value.
bool milliseconds(const struct timeval* t, int* ms) {
  constexpr long max_ms = 2147483647, capped_sec = 2147483,
                 max_sec = 100000000, usec_per_sec = 1000000;
  if (!t) {
    *ms = -1;
    return true;
  }
  long sec = t->tv_sec, usec = t->tv_usec;
  if (sec < 0) return false;
  if (sec == 0) {
    if (usec < 0 || usec > usec_per_sec) return false;
    *ms = static_cast<int>(usec / 1000);
    return true;
  }
  if (sec > capped_sec) {
    if (sec > max_sec) return false;
    *ms = max_ms;
    return true;
  }
  // With whole seconds the microseconds may be negative or above a second.
  // 2147483 seconds and 648000 microseconds or more no longer fit; a total
  // below zero would be taken as no limit at all.
  long long total = static_cast<long long>(sec) * 1000 + usec / 1000;
  if (total < 0) return false;
  *ms = static_cast<int>(total > max_ms ? max_ms : total);
  return true;
}

}  // namespace

extern "C" int _abi_select(int nfds, fd_set* readfds, fd_set* writefds,
                           fd_set* exceptfds, struct timeval* timeout) {
  if (nfds < 0 || nfds > max_fds) {
    errno = EINVAL;
    return -1;
  }
  Sets sets = {{readfds ? reinterpret_cast<u32*>(readfds->fds_bits) : nullptr,
                writefds ? reinterpret_cast<u32*>(writefds->fds_bits) : nullptr,
                exceptfds ? reinterpret_cast<u32*>(exceptfds->fds_bits)
                          : nullptr}};

  struct pollfd list[max_fds];
  int entries = 0;
  int used_words = (nfds + NFDBITS - 1) / NFDBITS;
  for (int w = 0; w < used_words; ++w) {
    u32 any = sets.word(0, w) | sets.word(1, w) | sets.word(2, w);
    if (w == nfds / NFDBITS) any &= (1u << (nfds % NFDBITS)) - 1;  // below nfds
    while (any) {
      int bit = __builtin_ctz(any);
      any &= any - 1;
      u32 mask = 1u << bit;
      short events = 0;
      for (int s = 0; s < 3; ++s)
        if (sets.word(s, w) & mask) events |= Sets::event[s];
      list[entries++] = {w * NFDBITS + bit, events, 0};
    }
  }

  int ms;
  if (!milliseconds(timeout, &ms)) {
    errno = EINVAL;
    return -1;
  }
  int r = _poll(list, static_cast<unsigned long>(entries), ms);
  if (r < 0) return r;

  if (r == 0) {
    // Bits 0 to nfds - 1 are cleared; higher bits stay as they were.
    int whole = nfds / NFDBITS;
    for (int w = 0; w < whole; ++w) sets.clear_word(w);
    if (int rest = nfds % NFDBITS)
      for (u32* s : sets.set)
        if (s) s[whole] &= ~((1u << rest) - 1);
    return 0;
  }

  for (int i = 0; i < entries; ++i)
    if (list[i].revents & POLLNVAL) {
      errno = EBADF;
      return -1;
    }

  int count = 0, current_word = -1;
  for (int i = 0; i < entries; ++i) {
    const struct pollfd& e = list[i];
    int w = e.fd / NFDBITS;
    u32 mask = 1u << (e.fd % NFDBITS);
    if (w != current_word) {
      sets.clear_word(w);
      current_word = w;
    }
    if (!e.revents) continue;
    for (int s = 0; s < 3; ++s)
      if ((e.revents & Sets::event[s]) && sets.set[s]) {
        sets.set[s][w] |= mask;
        ++count;
      }
    // An error or hang-up makes a requested read or write ready.
    if (e.revents & (POLLERR | POLLHUP))
      for (int s = 0; s < 2; ++s)
        if ((e.events & Sets::event[s]) && !(sets.set[s][w] & mask)) {
          sets.set[s][w] |= mask;
          ++count;
        }
  }
  return count;
}
