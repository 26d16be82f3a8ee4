// poll: this system's event bits and Linux's.
#include <errno.h>
#include <poll.h>
#include <stdlib.h>

#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;

namespace host {
namespace {

static_assert(sizeof(struct pollfd) == 8);

struct Bit {
  short system_bit;
  short linux_bit;
};

// Linux: IN 1, PRI 2, OUT 4, ERR 8, HUP 0x10, NVAL 0x20, RDNORM 0x40,
// RDBAND 0x80, WRNORM 0x100, WRBAND 0x200.
constexpr Bit bits[] = {
    {POLLIN, 0x1},      {POLLPRI, 0x2},      {POLLOUT, 0x4 | 0x100},
    {POLLERR, 0x8},     {POLLHUP, 0x10},     {POLLNVAL, 0x20},
    {POLLRDNORM, 0x40}, {POLLRDBAND, 0x80},  {POLLWRBAND, 0x200},
};

short to_linux(short e) {
  short l = 0;
  for (const Bit& b : bits)
    if (e & b.system_bit) l |= b.linux_bit;
  return l;
}

short to_system(short l) {
  short e = 0;
  for (const Bit& b : bits)
    if (l & b.linux_bit) e |= b.system_bit;
  return e;
}

}  // namespace
}  // namespace host

// The list is translated into a copy (on the stack when short), so the
// caller's list is only touched through the guarded copy.
extern "C" int _poll(struct pollfd* fds, unsigned long nfds, int timeout) {
  return trace::done(__func__, [&]() -> int {
    constexpr unsigned long limit = 1u << 20, on_stack = 64;
    if (nfds > limit) {
      errno = EINVAL;
      return -1;
    }
    struct pollfd local[on_stack];
    struct pollfd* list = local;
    if (nfds > on_stack &&
        !(list = static_cast<struct pollfd*>(malloc(nfds * sizeof *list)))) {
      errno = ENOMEM;
      return -1;
    }
    i32 r = -1;
    if (user_copy(list, fds, nfds * sizeof *list)) {
      for (unsigned long i = 0; i < nfds; ++i)
        list[i].events = to_linux(list[i].events);
      r = call(nr::poll, list, nfds, timeout);
      if (failed(r)) {
        r = fail(r);
      } else {
        for (unsigned long i = 0; i < nfds; ++i) {
          short revents = to_system(list[i].revents);
          if (!user_copy(&fds[i].revents, &revents, sizeof revents)) {
            r = -1;
            break;
          }
        }
      }
    }
    if (list != local) free(list);
    return r;
  }(), fds, nfds, timeout);
}
AMBER_WEAK_ALIAS(_poll, poll);
