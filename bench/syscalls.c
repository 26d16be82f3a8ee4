/* 1,000,000 cheap system calls through the C library: a one-byte write to
   /dev/null and getpid (which none of the three libraries caches),
   alternately. */
// bench-args: 1000000
// bench-icount-args: 1000000
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char **argv) {
  long n = argc > 1 ? atol(argv[1]) : 1000000, i, sum = 0;
  int fd = open("/dev/null", O_WRONLY);
  if (fd < 0) return 1;
  for (i = 0; i < n; i += 2) {
    sum += write(fd, "x", 1);
    sum += getpid() > 0;
  }
  close(fd);
  return sum == n ? 0 : 2;
}
