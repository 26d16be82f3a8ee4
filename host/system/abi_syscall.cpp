// A system call by this system's number, for the calls the host serves.
#include <dirent.h>
#include <errno.h>
#include <sys/hostcalls.h>
#include <unistd.h>

#include "gate/gate.h"
#include "kernel/syscall.h"
#include "system/hrtime.h"
#include "system/identity.h"

using namespace host;

extern "C" int _abi_syscall(int number, ...) {
  __builtin_va_list ap;
  __builtin_va_start(ap, number);
  u32 a = __builtin_va_arg(ap, u32);
  u32 b = __builtin_va_arg(ap, u32);
  u32 c = __builtin_va_arg(ap, u32);
  u32 d = __builtin_va_arg(ap, u32);
  u32 e = __builtin_va_arg(ap, u32);
  __builtin_va_end(ap);
  switch (number) {
    case gate::getdents: return result(call(nr::getdents, a, b, c));
    case gate::vfork: return _fork();
    case gate::sysinfo:
      return system::sysinfo(static_cast<int>(a), reinterpret_cast<char*>(b),
                             static_cast<long>(c));
    case system::hrtsys:
      if (a == 0)  // the control request; alarms and sleeps are not served
        return system::hrtcntl(static_cast<int>(b), static_cast<int>(c),
                               reinterpret_cast<void*>(d),
                               reinterpret_cast<void*>(e));
      break;
  }
  errno = ENOSYS;
  return -1;
}
