/* Prints the process's peak and current resident memory, read from
   /proc/self/status, in MiB: "peak N.N MiB, final N.N MiB". */
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

/* The value in KiB of the status line that starts with `key`, or -1. */
static long status_kib(const char *text, const char *key) {
  const char *p = text;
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

static void memory_report(void) {
  static char text[8192];
  int fd = open("/proc/self/status", O_RDONLY);
  long n = fd < 0 ? -1 : read(fd, text, sizeof text - 1);
  if (fd >= 0) close(fd);
  text[n > 0 ? n : 0] = 0;
  long peak = status_kib(text, "VmHWM:"), final = status_kib(text, "VmRSS:");
  printf("peak %ld.%ld MiB, final %ld.%ld MiB\n", peak / 1024, peak % 1024 * 10 / 1024,
         final / 1024, final % 1024 * 10 / 1024);
}
