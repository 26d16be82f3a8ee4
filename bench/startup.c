/* A program that starts and exits: the cost of start-up and exit alone.
   The timed run starts the same command line (as /proc/self/cmdline shows
   it, the loader's options included) many times with the count 0, so that
   the figure is the average of many start-ups, not the noise of one. */
// bench-args: 2000
// bench-icount-args: 0
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv) {
  static char cmdline[8192];
  char *args[64];
  int n = argc > 1 ? atoi(argv[1]) : 0, i, len, fd, k = 0, at = 0;
  if (n == 0) return 0;
  fd = open("/proc/self/cmdline", O_RDONLY);
  if (fd < 0) return 1;
  len = read(fd, cmdline, sizeof cmdline - 2);
  close(fd);
  if (len <= 0) return 1;
  while (at < len && k < 62) {
    args[k++] = cmdline + at;
    at += strlen(cmdline + at) + 1;
  }
  args[k - 1] = "0"; /* the count is the last argument */
  args[k] = 0;
  for (i = 0; i < n; i++) {
    pid_t pid = fork();
    if (pid == 0) {
      execv("/proc/self/exe", args);
      _exit(127);
    }
    if (pid < 0) return 1;
    waitpid(pid, 0, 0);
  }
  return 0;
}
