// remove and rename. Both paths go through the system root.
#include "kernel/syscall.h"
#include "root/root.h"

using namespace host;

namespace {
constexpr i32 linux_eisdir = -21;
}

// A directory is removed as rmdir would; Linux's unlink refuses it with
// EISDIR, and only then is rmdir tried, so its error is the one reported.
extern "C" int remove(const char* path) {
  root::Path p(path);
  i32 r = call(nr::unlink, p.get());
  if (r == linux_eisdir) r = call(nr::rmdir, p.get());
  return result(r);
}

extern "C" int rename(const char* from, const char* to) {
  root::Path f(from);
  root::Path t(to);
  return result(call(nr::rename, f.get(), t.get()));
}
