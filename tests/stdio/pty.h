/* Opens a pseudo-terminal through the host: the master and its slave. */
#ifndef STDIO_PTY_H
#define STDIO_PTY_H

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/ptms.h>
#include <unistd.h>

/* Returns the slave's descriptor and stores the master's, or -1. */
static int open_pty(int *master) {
  char path[24] = "/dev/pts/";
  int m, n, i = 9, s;
  char digits[12];
  int d = 0;
  m = _open("/dev/ptmx", O_RDWR | O_NOCTTY);
  if (m < 0) return -1;
  if (_ioctl(m, UNLKPT, 0) < 0 || (n = _ioctl(m, ISPTM, 0)) < 0) {
    _close(m);
    return -1;
  }
  do digits[d++] = (char)('0' + n % 10); while ((n /= 10) != 0);
  while (d > 0) path[i++] = digits[--d];
  path[i] = 0;
  s = _open(path, O_RDWR | O_NOCTTY);
  if (s < 0) {
    _close(m);
    return -1;
  }
  *master = m;
  return s;
}

#endif
