// The names of the running system, from the Linux kernel, for uname and
// the gate's system-information call.
#pragma once

struct utsname;

namespace host::system {

// One command of <sys/systeminfo.h>: the length of the whole text with its
// NUL, or -1 with errno (EINVAL for an unknown command, EFAULT for a bad
// buffer).
int sysinfo(int command, char* buf, long count);

}  // namespace host::system
