// uname and the system-information commands over Linux's uname.
#include "system/identity.h"

#include <errno.h>
#include <sys/systeminfo.h>
#include <sys/utsname.h>

#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "support/export.h"

namespace host::system {
namespace {

constexpr int linux_len = 65;
struct linux_utsname {
  char sysname[linux_len], nodename[linux_len], release[linux_len],
      version[linux_len], machine[linux_len], domainname[linux_len];
};

// The instruction set programs of this library run in, whatever the kernel
// reports for the machine (a 64-bit kernel says x86_64).
constexpr char architecture[] = "i386";

int length(const char* s) {
  int n = 0;
  while (s[n]) ++n;
  return n;
}

// Copies at most count bytes, NUL-terminated; the whole length with NUL.
int give(const char* text, char* buf, long count) {
  int need = length(text) + 1;
  if (count > 0) {
    int n = need <= count ? need : static_cast<int>(count);
    char last = '\0';
    if (!user_copy(buf, text, n - 1) || !user_copy(buf + n - 1, &last, 1))
      return -1;
  }
  return need;
}

}  // namespace

int sysinfo(int command, char* buf, long count) {
  if (count < 0) {
    errno = EINVAL;
    return -1;
  }
  linux_utsname u;
  i32 r = call(nr::uname, &u);
  if (failed(r)) return fail(r);
  switch (command) {
    case SI_SYSNAME: return give(u.sysname, buf, count);
    case SI_HOSTNAME: return give(u.nodename, buf, count);
    case SI_RELEASE: return give(u.release, buf, count);
    case SI_VERSION: return give(u.version, buf, count);
    case SI_MACHINE: return give(u.machine, buf, count);
    case SI_ARCHITECTURE: return give(architecture, buf, count);
    case SI_SRPC_DOMAIN: return give(u.domainname, buf, count);
    default:
      errno = EINVAL;
      return -1;
  }
}

}  // namespace host::system

using namespace host;

extern "C" int _uname(struct utsname* name) {
  system::linux_utsname u;
  i32 r = call(nr::uname, &u);
  if (failed(r)) return fail(r);
  struct utsname out{};
  const char* from[] = {u.sysname, u.nodename, u.release, u.version,
                        u.machine};
  char* to[] = {out.sysname, out.nodename, out.release, out.version,
                out.machine};
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < system::linux_len && from[i][j]; ++j) to[i][j] = from[i][j];
  if (!user_copy(name, &out, sizeof out)) return -1;
  return 1;
}
AMBER_WEAK_ALIAS(_uname, uname);
