/* At exit the host calls _cleanup, which writes out every writing stream:
   a child writes without flushing and returns from its work; the parent
   reads what arrived through a pipe. */
#include "harness.h"
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

void _cleanup(void);

static int collect(int how, char *buf, int size) {
  int fds[2], n = 0, r, status = -1;
  pid_t pid;
  if (_pipe(fds) != 0) return -1;
  pid = _fork();
  if (pid == 0) {
    FILE *f;
    _close(fds[0]);
    _dup2(fds[1], 1);
    _close(fds[1]);
    f = fopen("side", "w");
    fputs("pending", stdout);
    putchar('!');
    fputs("file", f);
    if (how == 0) exit(0);
    _cleanup();
    _exit(0);
  }
  _close(fds[1]);
  while (n < size && (r = _read(fds[0], buf + n, size - n)) > 0) n += r;
  _close(fds[0]);
  _waitpid(pid, &status, 0);
  return n;
}



int main(void) {
  static const char *names[] = {"exit", "_cleanup"};
  int how;
  for (how = 0; how < 2; how++) {
    char buf[32];
    FILE *f;
    test_case(names[how]);
    CHECK_INT(8, collect(how, buf, sizeof buf));
    CHECK_MEM("pending!", 8, buf, 8);
    f = fopen("side", "r");
    CHECK(fgets(buf, sizeof buf, f) == buf);
    CHECK_STR("file", buf);
    fclose(f);
  }
  return test_end();
}
