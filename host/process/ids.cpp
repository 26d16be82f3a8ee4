// Process identities: process, group, session, user and group ids.
#include <unistd.h>

#include "kernel/syscall.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;

// Each call goes to its kernel counterpart with no state kept here, and getpid alone is also
// traced. The user and group calls use the 32-bit id variants. Queries that cannot fail return the
// raw value, so a large uid is not mistaken for an error; the others pass through result.
extern "C" pid_t _getpid() { return trace::done(__func__, pid_t{call(nr::getpid)}); }
AMBER_WEAK_ALIAS(_getpid, getpid);

extern "C" uid_t _getuid() { return call(nr::getuid32); }
AMBER_WEAK_ALIAS(_getuid, getuid);

extern "C" uid_t _geteuid() { return call(nr::geteuid32); }
AMBER_WEAK_ALIAS(_geteuid, geteuid);

extern "C" gid_t _getgid() { return call(nr::getgid32); }
AMBER_WEAK_ALIAS(_getgid, getgid);

extern "C" int _setuid(uid_t uid) { return result(call(nr::setuid32, uid)); }
AMBER_WEAK_ALIAS(_setuid, setuid);

extern "C" int _setgid(gid_t gid) { return result(call(nr::setgid32, gid)); }
AMBER_WEAK_ALIAS(_setgid, setgid);

extern "C" pid_t _getsid(pid_t pid) { return result(call(nr::getsid, pid)); }
AMBER_WEAK_ALIAS(_getsid, getsid);

extern "C" pid_t _getpgrp() { return call(nr::getpgrp); }
AMBER_WEAK_ALIAS(_getpgrp, getpgrp);

extern "C" pid_t _setsid() { return result(call(nr::setsid)); }
AMBER_WEAK_ALIAS(_setsid, setsid);
