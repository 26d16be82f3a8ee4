/* Runs a scenario in a child process, so that it starts from the initial
   stream table (stdout fresh, for instance). The child's checks report on
   descriptor 2; its exit status carries the verdict back. */
#ifndef STDIO_CHILD_H
#define STDIO_CHILD_H

#include <sys/wait.h>
#include <unistd.h>

static int in_child(int (*scenario)(void)) {
  int status = -1;
  pid_t pid = _fork();
  if (pid == 0) _exit(scenario());
  if (pid < 0 || _waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

#endif
