// The security-system calls: Linux has no counterpart, so they fail.
#include <errno.h>
#include <sys/hostcalls.h>

extern "C" int _secsys(int, void*) {
  errno = ENOSYS;
  return -1;
}

extern "C" int _procpriv(int, void*, int) {
  errno = ENOSYS;
  return -1;
}
