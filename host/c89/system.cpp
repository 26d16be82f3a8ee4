// system: a command through the system's shell, "/sbin/sh -c".
//
// While the command runs the caller ignores SIGINT and SIGQUIT and holds
// SIGCHLD, so an interrupt from the terminal reaches the command alone and
// the caller's SIGCHLD handler cannot reap the shell first. The child gets
// the caller's dispositions and mask back before it runs the shell.
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "trace/trace.h"

using namespace host;

namespace {

constexpr char shell[] = "/sbin/sh";
constexpr int exec_failed = 127;

struct Saved {
  struct sigaction intr, quit;
  sigset_t mask;
};

}  // namespace

extern "C" int system(const char* command) {
  return trace::done(__func__, [&]() -> int {
    if (!command) return _access(shell, X_OK) == 0;
    int entry_errno = errno;

    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    _sigemptyset(&ignore.sa_mask);
    sigset_t chld;
    _sigemptyset(&chld);
    _sigaddset(&chld, SIGCHLD);

    Saved saved;
    _sigaction(SIGINT, &ignore, &saved.intr);
    _sigaction(SIGQUIT, &ignore, &saved.quit);
    _sigprocmask(SIG_BLOCK, &chld, &saved.mask);

    int status = -1;
    pid_t pid = _fork();
    if (pid == 0) {
      _sigaction(SIGINT, &saved.intr, nullptr);
      _sigaction(SIGQUIT, &saved.quit, nullptr);
      _sigprocmask(SIG_SETMASK, &saved.mask, nullptr);
      _execl(shell, "sh", "-c", command, static_cast<char*>(nullptr));
      _exit(exec_failed);
    }
    int error = errno;
    if (pid > 0) {
      while (_waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
          status = -1;
          break;
        }
      }
      // A wait interrupted and then completed is a success: errno as it was.
      if (status != -1) error = entry_errno;
      else error = errno;
    }
    _sigaction(SIGINT, &saved.intr, nullptr);
    _sigaction(SIGQUIT, &saved.quit, nullptr);
    _sigprocmask(SIG_SETMASK, &saved.mask, nullptr);
    errno = error;
    return status;
  }(), trace::Path{command});
}
