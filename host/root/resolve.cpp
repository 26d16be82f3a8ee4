// Resolution of absolute paths against the system root and the built-in
// mappings. The root is read from the setting AMBER_ROOT on first use once
// start-up has set `_environ`, so a program may still set it before its
// first absolute path. In secure-execution mode the setting is ignored and
// the root is `/`; the mappings apply all the same.
#include "root/root.h"

#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "settings/settings.h"

namespace host::root {
namespace {

struct Mapping {
  const char* from;  // a directory prefix or a whole path
  const char* to;
};

constexpr Mapping mappings[] = {
    {"/usr/lib/locale/TZ", "/usr/share/zoneinfo"},
    {"/sbin/sh", "/bin/sh"},
};

constexpr int length(const char* s) {
  int n = 0;
  while (s[n]) ++n;
  return n;
}

// The root without a trailing slash; empty when it is `/` or unset.
struct Root {
  bool known = false;
  const char* dir = nullptr;
  int len = 0;
};
Root root_state;

const Root& current_root() {
  if (root_state.known) return root_state;
  if (!settings::started()) return root_state;  // too early: `/`, ask again
  root_state.known = true;
  if (const char* v = settings::get("AMBER_ROOT")) {
    int n = length(v);
    while (n > 0 && v[n - 1] == '/') --n;
    if (n > 0) {
      root_state.dir = v;
      root_state.len = n;
    }
  }
  return root_state;
}

// Whether the file is there (access with F_OK: no side effects, and cheap
// when the file is absent).
bool exists(const char* path) { return !failed(call(nr::access, path, 0)); }

// Joins the first alen bytes of a, then b, then c into buf; false when the
// result would not fit.
bool join(char* buf, const char* a, int alen, const char* b,
          const char* c = "") {
  int blen = length(b), clen = length(c);
  if (alen + blen + clen + 1 > path_room) return false;
  __builtin_memcpy(buf, a, alen);
  __builtin_memcpy(buf + alen, b, blen);
  __builtin_memcpy(buf + alen + blen, c, clen + 1);
  return true;
}

// The rest of `path` after the mapping's prefix, or null when it does not
// apply (the prefix must end at a path separator or the end).
const char* after_prefix(const char* path, const char* prefix) {
  int i = 0;
  while (prefix[i] && path[i] == prefix[i]) ++i;
  if (prefix[i]) return nullptr;
  if (path[i] != '\0' && path[i] != '/') return nullptr;
  return path + i;
}

}  // namespace

Path::Path(const char* path) : path_(path) {
  // A path that cannot be read, or is too long to redirect, goes to the
  // kernel as given, which reports EFAULT or ENAMETOOLONG.
  if (__host_user_strlen(path, path_room) < 0 || path[0] != '/') return;
  const Root& r = current_root();
  if (r.len > 0 && join(buf_, r.dir, r.len, path) && exists(buf_)) {
    path_ = buf_;
    return;
  }
  for (const Mapping& m : mappings) {
    const char* rest = after_prefix(path, m.from);
    if (!rest) continue;
    // The mapped file, under the root first, then on the machine.
    if (r.len > 0 && join(buf_, r.dir, r.len, m.to, rest) && exists(buf_)) {
      path_ = buf_;
      return;
    }
    if (!exists(path) && join(buf_, m.to, length(m.to), rest)) path_ = buf_;
    return;
  }
}

}  // namespace host::root
