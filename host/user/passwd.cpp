// Looking up a user number in "/etc/passwd" (under the system root). The
// file is read in blocks and each line parsed in place in a line buffer.
#include <errno.h>
#include <fcntl.h>
#include <pwd.h>

#include "kernel/syscall.h"
#include "root/root.h"
#include "support/export.h"

using namespace host;

namespace host::user {
namespace {

static_assert(sizeof(struct passwd) == 36);

constexpr int line_room = 1025;
char line[line_room];
struct passwd entry;

// Cuts the field at the next ':' and returns the start of the one after.
// At the end of the line the rest of the fields are empty.
char* field(char* p) {
  while (*p && *p != ':') ++p;
  if (*p == ':') *p++ = '\0';
  return p;
}

// A decimal user or group number filling its whole field.
bool number(const char* s, long& out) {
  if (*s == '\0') return false;
  unsigned long v = 0;
  for (; *s; ++s) {
    if (*s < '0' || *s > '9' || v > 0x7fffffffUL / 10) return false;
    v = v * 10 + static_cast<unsigned>(*s - '0');
  }
  if (v > 0x7fffffff) return false;
  out = static_cast<long>(v);
  return true;
}

// Parses one line (without its newline) into `entry`; false when the line
// is malformed.
bool parse(char* s) {
  char* name = s;
  char* password = field(name);
  char* uid = field(password);
  char* gid = field(uid);
  char* comment = field(gid);
  char* dir = field(comment);
  char* shell = field(dir);
  field(shell);
  long u, g;
  if (!number(uid, u) || !number(gid, g)) return false;
  char* age = password;
  while (*age && *age != ',') ++age;
  if (*age == ',') *age++ = '\0';
  entry = {name, password, u, g, age, comment, comment, dir, shell};
  return true;
}

class Reader {
 public:
  explicit Reader(int fd) : fd_(fd) {}

  // The next line into `line` (cut to fit); false at the end of the file.
  bool next() {
    int n = 0;
    bool any = false;
    for (;;) {
      if (at_ == end_) {
        i32 r = call(nr::read, fd_, block_, sizeof block_);
        if (failed(r) || r == 0) {
          line[n] = '\0';
          return any;
        }
        at_ = 0;
        end_ = r;
      }
      any = true;
      char c = block_[at_++];
      if (c == '\n') break;
      if (n < line_room - 1) line[n++] = c;
    }
    line[n] = '\0';
    return true;
  }

 private:
  int fd_;
  char block_[1024];
  int at_ = 0, end_ = 0;
};

}  // namespace
}  // namespace host::user

// Null with errno unchanged when no entry has the number; with errno set
// when the file cannot be read.
extern "C" struct passwd* _getpwuid(uid_t uid) {
  using namespace host::user;
  root::Path p("/etc/passwd");
  i32 fd = call(nr::open, p.get(), 0);
  if (failed(fd)) {
    fail(fd);
    return nullptr;
  }
  Reader r(fd);
  struct passwd* found = nullptr;
  while (r.next())
    if (parse(line) && entry.pw_uid == uid) {
      found = &entry;
      break;
    }
  call(nr::close, fd);
  return found;
}
AMBER_WEAK_ALIAS(_getpwuid, getpwuid);
