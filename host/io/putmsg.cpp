// putmsg without a stream driver: each message is written as one framed
// record (control length, control part, data length, data part; lengths as
// 32-bit little-endian words) with one gathered write, so a reader of the
// descriptor can take the records apart again.
#include <errno.h>
#include <stropts.h>

#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;

namespace host {
namespace {

struct iovec {
  const void* base;
  u32 len;
};

// The length of a part, 0 when absent; false with EINVAL for a negative
// length other than -1, or EFAULT when the record cannot be read.
bool part(const struct strbuf* p, struct strbuf& out) {
  out = {0, 0, nullptr};
  if (!p) return true;
  if (!user_copy(&out, p, sizeof out)) return false;
  if (out.len == -1) out.len = 0;
  if (out.len < 0) {
    errno = EINVAL;
    return false;
  }
  return true;
}

}  // namespace
}  // namespace host

extern "C" int _putmsg(int fd, const struct strbuf* ctl,
                       const struct strbuf* data, int flags) {
  return trace::done(__func__, [&]() -> int {
    struct strbuf c, d;
    if (!part(ctl, c) || !part(data, d)) return -1;
    if ((flags & ~RS_HIPRI) || ((flags & RS_HIPRI) && c.len == 0)) {
      errno = EINVAL;  // a high-priority message needs a control part
      return -1;
    }
    // i386 is little-endian: the words go out as they are in memory.
    u32 clen = static_cast<u32>(c.len), dlen = static_cast<u32>(d.len);
    iovec v[4] = {{&clen, 4}, {c.buf, clen}, {&dlen, 4}, {d.buf, dlen}};
    i32 r = call(nr::writev, fd, v, 4);
    if (failed(r)) return fail(r);
    // A short write would split the record: finish it.
    u32 skip = static_cast<u32>(r);
    for (const iovec& part : v) {
      if (skip >= part.len) {
        skip -= part.len;
        continue;
      }
      const char* p = static_cast<const char*>(part.base) + skip;
      u32 left = part.len - skip;
      skip = 0;
      while (left > 0) {
        i32 w = call(nr::write, fd, p, left);
        if (failed(w)) return fail(w);
        p += w;
        left -= static_cast<u32>(w);
      }
    }
    return 0;
  }(), fd, ctl, data, flags);
}
AMBER_WEAK_ALIAS(_putmsg, putmsg);
