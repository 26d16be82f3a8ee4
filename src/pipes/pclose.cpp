// Closing a popen stream and waiting for its command's status.
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pipes/pipe_table.h"
#include "support/export.h"

namespace {

enum class Method { unknown, targeted, loop };
Method method = Method::unknown;

// The status of pid, collected by waiting for any child until it is
// pid, with the terminal's signals held meanwhile.
int wait_loop(pid_t pid) {
  _sighold(SIGINT);
  _sighold(SIGQUIT);
  _sighold(SIGHUP);
  int status;
  pid_t r;
  do r = _wait(&status);
  while (r != pid && (r != -1 || errno == EINTR));
  if (r == -1) status = -1;
  _sigrelse(SIGINT);
  _sigrelse(SIGQUIT);
  _sigrelse(SIGHUP);
  return status;
}

int targeted_wait(pid_t pid) {
  int status;
  return _waitpid(pid, &status, 0) < 0 ? -1 : status;
}

}  // namespace

// A stream without a recorded command fails at once: waiting for process
// 0 would collect any child of the caller.
extern "C" int _pclose(FILE* stream) {
  using pipes::table;
  int fd = stream->_file;
  if (!table || !pipes::in_table(fd) || table[fd] == 0) {
    errno = ECHILD;
    return -1;
  }
  if (method == Method::unknown) {
    struct utsname name;
    method = _uname(&name) > 0 ? Method::targeted : Method::loop;
  }
  pid_t pid = table[fd];
  fclose(stream);
  int status = method == Method::targeted ? targeted_wait(pid) : wait_loop(pid);
  table[fd] = 0;
  return status;
}
AMBER_WEAK_ALIAS(_pclose, pclose);
