/* _lib_version reads 0, and it lives in read-only memory: a store into it
   faults. */
#include "harness.h"
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

extern const int _lib_version;

int main(void) {
  volatile const int *word = &_lib_version;
  int status = 0;
  pid_t pid;
  CHECK_INT(0, *word);
  pid = _fork();
  if (pid == 0) {
    *(volatile int *)word = 1;
    _exit(0);
  }
  CHECK_INT(pid, _waitpid(pid, &status, 0));
  CHECK(WIFSIGNALED(status));
  CHECK_INT(SIGSEGV, WTERMSIG(status));
  return test_end();
}
