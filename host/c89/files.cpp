// remove and rename. Both paths go through the system root.
#include "kernel/syscall.h"
#include "root/root.h"
#include "trace/trace.h"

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
  return trace::done(__func__, result(r), trace::Path{path});
}

extern "C" int rename(const char* from, const char* to) {
  root::Path f(from);
  root::Path t(to);
  return trace::done(__func__, result(call(nr::rename, f.get(), t.get())), trace::Path{from},
                     trace::Path{to});
}
