/* Test-side replacements of the host's _read and _write: the program's own
   definitions come first in symbol lookup, so the library's calls land here.
   Each call on a descriptor other than 2 (the harness's) is logged, may be
   made to fail or to be short, and is otherwise passed to the kernel. */
#ifndef STDIO_SYSLOG_H
#define STDIO_SYSLOG_H

#include <errno.h>

#define LOG_MAX 256
struct call_log {
  int calls;
  int fd[LOG_MAX];
  unsigned len[LOG_MAX]; /* bytes asked for */
  int fail_fd;           /* -1: none; calls on it return fail_result */
  int fail_after;        /* calls on fail_fd that succeed before failing */
  int fail_result;       /* 0 or -1 (with errno ENOSPC) */
  unsigned short_max;    /* nonzero: at most this many bytes per call */
};
static struct call_log wlog = {0, {0}, {0}, -1, 0, -1, 0};
static struct call_log rlog = {0, {0}, {0}, -1, 0, -1, 0};

static long raw3(long nr, long a, long b, long c) {
  long r;
  __asm__ volatile("int $0x80" : "=a"(r) : "a"(nr), "b"(a), "c"(b), "d"(c) : "memory");
  return r;
}

static int logged(struct call_log *log, long nr, int fd, const void *buf,
                  unsigned n) {
  long r;
  if (fd != 2) {
    if (log->calls < LOG_MAX) {
      log->fd[log->calls] = fd;
      log->len[log->calls] = n;
    }
    log->calls++;
    if (fd == log->fail_fd) {
      if (log->fail_after > 0) {
        log->fail_after--;
      } else {
        if (log->fail_result < 0) errno = ENOSPC;
        return log->fail_result;
      }
    }
    if (log->short_max && n > log->short_max) n = log->short_max;
  }
  r = raw3(nr, fd, (long)buf, n);
  if (r < 0 && r > -4096) {
    errno = r == -9 ? EBADF : EINVAL;
    return -1;
  }
  return (int)r;
}

int _write(int fd, const void *buf, unsigned n) { return logged(&wlog, 4, fd, buf, n); }
int _read(int fd, void *buf, unsigned n) { return logged(&rlog, 3, fd, buf, n); }

static void log_reset(struct call_log *log) {
  log->calls = 0;
  log->fail_fd = -1;
  log->fail_after = 0;
  log->fail_result = -1;
  log->short_max = 0;
}

#endif
