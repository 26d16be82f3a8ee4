// The login name: the user of the process's login session when the kernel
// records one (/proc/self/loginuid), else the user logged in on the
// terminal of descriptor 0 in Linux's login records (/var/run/utmp).
#include <errno.h>
#include <pwd.h>
#include <unistd.h>

#include "kernel/syscall.h"
#include "root/root.h"
#include "support/export.h"

using namespace host;

namespace host::user {
namespace {

constexpr int name_room = 33;
char login[name_room];

void keep(const char* s, int max) {
  int n = 0;
  while (n < max && n < name_room - 1 && s[n]) {
    login[n] = s[n];
    ++n;
  }
  login[n] = '\0';
}

bool from_session() {
  char text[16];
  i32 fd = call(nr::open, "/proc/self/loginuid", 0);
  if (failed(fd)) return false;
  i32 n = call(nr::read, fd, text, sizeof text - 1);
  call(nr::close, fd);
  if (failed(n) || n == 0) return false;
  unsigned long uid = 0;
  for (int i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
    uid = uid * 10 + static_cast<unsigned>(text[i] - '0');
  if (uid == 0xffffffffUL) return false;  // no login session
  int saved = errno;
  struct passwd* pw = _getpwuid(static_cast<uid_t>(uid));
  errno = saved;
  if (!pw) return false;
  keep(pw->pw_name, name_room);
  return true;
}

// Linux's login record (utmp(5)), 384 bytes.
struct linux_utmp {
  short ut_type;
  short pad;
  int ut_pid;
  char ut_line[32];
  char ut_id[4];
  char ut_user[32];
  char ut_host[256];
  short exit_termination, exit_status;
  int ut_session;
  int tv_sec, tv_usec;
  int ut_addr_v6[4];
  char reserved[20];
};
static_assert(sizeof(linux_utmp) == 384);
constexpr short user_process = 7;

bool same_line(const char* line, const char* tty) {
  for (int i = 0; i < 32; ++i) {
    if (line[i] != tty[i]) return false;
    if (!tty[i]) return true;
  }
  return tty[32] == '\0';
}

bool from_records() {
  int saved = errno;
  char* tty = _ttyname(0);
  errno = saved;
  if (!tty) return false;
  tty += 5;  // past "/dev/"
  root::Path p("/var/run/utmp");
  i32 fd = call(nr::open, p.get(), 0);
  if (failed(fd)) return false;
  linux_utmp u;
  bool found = false;
  while (!found && call(nr::read, fd, &u, sizeof u) == sizeof u)
    found = u.ut_type == user_process && same_line(u.ut_line, tty) &&
            u.ut_user[0];
  call(nr::close, fd);
  if (found) keep(u.ut_user, 32);
  return found;
}

}  // namespace
}  // namespace host::user

// Null with errno ENXIO when no login is recorded for the process.
extern "C" char* _getlogin() {
  using namespace host::user;
  if (from_session() || from_records()) return login;
  errno = ENXIO;
  return nullptr;
}
AMBER_WEAK_ALIAS(_getlogin, getlogin);
