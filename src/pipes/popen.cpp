// Running a command under the shell with a pipe to or from the caller.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pipes/pipe_table.h"
#include "support/export.h"

namespace pipes {
pid_t* table;
}

namespace {

constexpr char shell[] = "/sbin/sh";

void close_pair(const int fds[2]) {
  int saved = errno;
  _close(fds[0]);
  _close(fds[1]);
  errno = saved;
}

// In the child: other popen streams are not inherited, and the command's
// end becomes its standard input or output.
[[noreturn]] void run(const char* command, int mine, int theirs, int target) {
  for (int fd = 0; fd < pipes::table_size; ++fd)
    if (pipes::table[fd]) _close(fd);
  _close(mine);
  if (theirs != target) {
    _close(target);
    _fcntl(theirs, F_DUPFD, target);
    _close(theirs);
  }
  _execl(shell, "sh", "-c", command, static_cast<char*>(nullptr));
  _exit(1);
}

}  // namespace

extern "C" FILE* _popen(const char* command, const char* mode) {
  using pipes::table;
  if (!table &&
      !(table = static_cast<pid_t*>(_libc_calloc(pipes::table_size, sizeof *table))))
    return nullptr;
  int fds[2];
  if (_pipe(fds) == -1) return nullptr;
  // Only descriptors the table can record are handed out.
  if (!pipes::in_table(fds[0]) || !pipes::in_table(fds[1])) {
    close_pair(fds);
    errno = EMFILE;
    return nullptr;
  }
  // The numbers were free until now: a mark left on either by a stream
  // closed without pclose is stale, and the child must not close its own
  // ends for it.
  table[fds[0]] = table[fds[1]] = 0;
  bool reading = mode[0] == 'r';
  int mine = reading ? fds[0] : fds[1];
  int theirs = reading ? fds[1] : fds[0];
  int target = reading ? 1 : 0;

  pid_t pid = _fork();
  if (pid == 0) run(command, mine, theirs, target);
  if (pid == -1) {
    close_pair(fds);
    return nullptr;
  }
  table[mine] = pid;
  _close(theirs);
  FILE* f = _fdopen(mine, mode);
  if (!f) {
    // No stream: the command is not left behind unreaped.
    int saved = errno, status;
    _close(mine);
    _waitpid(pid, &status, 0);
    table[mine] = 0;
    errno = saved;
  }
  return f;
}
AMBER_WEAK_ALIAS(_popen, popen);
