/* _abi_vfork through the emulated gate: the child gets 0, the parent the
   child's id, and the parent returns to its own caller correctly even when
   the child has used the stack below it first. */
// memcheck: skip (enters the kernel gate, whose far call valgrind cannot run)
#include "harness.h"
#include <sys/wait.h>
#include <unistd.h>

pid_t _abi_vfork(void);

/* Uses a good stretch of stack in the child, over the area where the
   parent's frames were. */
static int scribble(int depth) {
  volatile char block[256];
  int i;
  for (i = 0; i < 256; i++) block[i] = (char)(0xa5 ^ i ^ depth);
  return depth ? scribble(depth - 1) + block[depth] : block[0];
}

static int parent_marker;

/* A separate frame: the parent must come back here, then to main. */
static __attribute__((noinline)) pid_t start_child(void) {
  pid_t pid = _abi_vfork();
  if (pid == 0) {
    scribble(16);
    _exit(7);
  }
  parent_marker = 1;
  return pid;
}

int main(void) {
  int status = 0;
  pid_t self = _getpid();
  pid_t pid = start_child();
  CHECK(pid > 0);
  CHECK(pid != self);
  CHECK_INT(1, parent_marker);
  CHECK_INT(self, _getpid());
  CHECK_INT(pid, _waitpid(pid, &status, 0));
  CHECK(WIFEXITED(status));
  CHECK_INT(7, WEXITSTATUS(status));

  /* A second call from the same place still works. */
  parent_marker = 0;
  pid = start_child();
  CHECK(pid > 0);
  CHECK_INT(1, parent_marker);
  CHECK_INT(pid, _wait(&status));
  CHECK_INT(7, WEXITSTATUS(status));
  return test_end();
}
