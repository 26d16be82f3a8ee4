/* Fixtures for the allocator's memory tests: a figure of /proc/self/status
   in KiB, and setrlimit through the kernel directly. */
#include <fcntl.h>
#include <unistd.h>

/* The value of the line that starts with `key` (for example "VmRSS:"), or -1. */
static long status_kib(const char *key) {
  static char text[8192];
  const char *p = text;
  int fd = open("/proc/self/status", O_RDONLY);
  long n = fd < 0 ? -1 : read(fd, text, sizeof text - 1);
  if (fd >= 0) close(fd);
  text[n > 0 ? n : 0] = 0;
  while (*p) {
    const char *k = key, *q = p;
    while (*k && *q == *k) q++, k++;
    if (!*k) {
      long v = 0;
      while (*q == ' ' || *q == '\t') q++;
      while (*q >= '0' && *q <= '9') v = v * 10 + (*q++ - '0');
      return v;
    }
    while (*p && *p != '\n') p++;
    if (*p) p++;
  }
  return -1;
}

static long sys_setrlimit(int resource, const unsigned long lim[2]) {
  long r;
  __asm__ volatile("int $0x80" : "=a"(r) : "a"(75), "b"(resource), "c"(lim)
                   : "memory");
  return r;
}
#define RLIMIT_AS_LINUX 9
