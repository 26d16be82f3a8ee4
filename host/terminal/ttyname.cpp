// The name of the terminal open on a descriptor, from the descriptor's
// link in /proc.
#include <errno.h>
#include <unistd.h>

#include "kernel/syscall.h"
#include "support/export.h"
#include "terminal/modes.h"

using namespace host;

namespace host::tty {
namespace {

constexpr u32 linux_tcgets = 0x5401;
constexpr int name_room = 128;
char name[name_room];

// "/proc/self/fd/N" for a non-negative N.
void fd_link(char* out, int fd) {
  static constexpr char prefix[] = "/proc/self/fd/";
  int n = 0;
  for (; prefix[n]; ++n) out[n] = prefix[n];
  char digits[12];
  int d = 0;
  unsigned v = static_cast<unsigned>(fd);
  do digits[d++] = static_cast<char>('0' + v % 10); while ((v /= 10) != 0);
  while (d > 0) out[n++] = digits[--d];
  out[n] = '\0';
}

}  // namespace
}  // namespace host::tty

extern "C" char* _ttyname(int fd) {
  using namespace host::tty;
  linux_termios t;
  i32 r = call(nr::ioctl, fd, linux_tcgets, &t);
  if (failed(r)) {
    fail(r);
    return nullptr;
  }
  char link[32];
  fd_link(link, fd);
  r = call(nr::readlink, link, name, name_room - 1);
  if (failed(r)) {
    fail(r);
    return nullptr;
  }
  name[r] = '\0';
  constexpr char dev[] = "/dev/";
  for (int i = 0; dev[i]; ++i)
    if (name[i] != dev[i]) {  // a terminal without a name in /dev
      errno = ENOTTY;
      return nullptr;
    }
  return name;
}
AMBER_WEAK_ALIAS(_ttyname, ttyname);
