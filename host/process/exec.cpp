// Running a new program. The path goes through the system root.
#include <errno.h>
#include <unistd.h>

#include "kernel/syscall.h"
#include "root/root.h"
#include "signal/state.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;

// A successful exec does not return: its trace line is written before, and
// a failed one gets a second line with the error.
extern "C" int _execve(const char* path, char* const argv[],
                       char* const envp[]) {
  trace::begin(__func__, trace::Path{path}, argv, envp);
  root::Path p(path);
  sig::hold_in_kernel(true);
  sig::defaults_for_exec(true);
  i32 r = call(nr::execve, p.get(), argv, envp);
  sig::defaults_for_exec(false);
  sig::hold_in_kernel(false);
  return trace::done(__func__, result(r), trace::Path{path}, argv, envp);
}
AMBER_WEAK_ALIAS(_execve, execve);

extern "C" int _execv(const char* path, char* const argv[]) {
  return _execve(path, argv, _environ);
}
AMBER_WEAK_ALIAS(_execv, execv);

// The arguments after `path` up to the terminating null pointer lie on the
// stack as an argument vector already.
extern "C" int _execl(const char* path, const char* arg, ...) {
  return _execve(path, const_cast<char* const*>(&arg), _environ);
}
AMBER_WEAK_ALIAS(_execl, execl);
