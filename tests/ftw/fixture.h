/* Shared by the tree-walk tests: building fixture trees in the work
   directory with the shell, and recording the walk function's calls as
   sorted text lines so that the order of directory entries on disk does
   not matter. */
#ifndef AMBER_TEST_FTW_FIXTURE_H
#define AMBER_TEST_FTW_FIXTURE_H

#include <fcntl.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

/* Runs a shell script; nonzero when it failed. */
static int sh(const char *script) {
  int status = -1;
  pid_t pid = _fork();
  if (pid == 0) {
    _execl("/bin/sh", "sh", "-ec", script, (char *)0);
    _exit(127);
  }
  if (pid < 0 || _waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

enum { max_calls = 256, line_size = 160 };
static char calls[max_calls][line_size];
static int n_calls;

static void put_int(char **p, int v) {
  char digits[12];
  int d = 0;
  if (v < 0) {
    *(*p)++ = '-';
    v = -v;
  }
  do digits[d++] = (char)('0' + v % 10); while ((v /= 10) != 0);
  while (d) *(*p)++ = digits[--d];
}

/* "path type" or "path type level base". */
static void record_call(const char *path, int type, int level, int base) {
  char *p;
  size_t n = strlen(path);
  if (n_calls >= max_calls || n + 40 > line_size) {
    n_calls++;
    return;
  }
  p = calls[n_calls++];
  memcpy(p, path, n);
  p += n;
  *p++ = ' ';
  put_int(&p, type);
  if (level >= 0) {
    *p++ = ' ';
    put_int(&p, level);
    *p++ = ' ';
    put_int(&p, base);
  }
  *p = '\0';
}

static void sort_lines(char (*lines)[line_size], int n) {
  int i, j;
  char t[line_size];
  for (i = 1; i < n; i++)
    for (j = i; j > 0 && strcmp(lines[j - 1], lines[j]) > 0; j--) {
      memcpy(t, lines[j], line_size);
      memcpy(lines[j], lines[j - 1], line_size);
      memcpy(lines[j - 1], t, line_size);
    }
}

/* The recorded calls, sorted and joined by '|'. */
static const char *call_text(void) {
  static char text[max_calls * line_size];
  static char sorted[max_calls][line_size];
  char *p = text;
  int i, n = n_calls < max_calls ? n_calls : max_calls;
  memcpy(sorted, calls, sizeof calls[0] * n);
  sort_lines(sorted, n);
  for (i = 0; i < n; i++) {
    size_t len = strlen(sorted[i]);
    if (i) *p++ = '|';
    memcpy(p, sorted[i], len);
    p += len;
  }
  *p = '\0';
  return text;
}

/* The expected lines, given in any order, the same way. */
static const char *expected_text(const char *const *lines) {
  static char text[max_calls * line_size];
  static char sorted[max_calls][line_size];
  char *p = text;
  int i, n = 0;
  while (lines[n]) {
    strcpy(sorted[n], lines[n]);
    n++;
  }
  sort_lines(sorted, n);
  for (i = 0; i < n; i++) {
    size_t len = strlen(sorted[i]);
    if (i) *p++ = '|';
    memcpy(p, sorted[i], len);
    p += len;
  }
  *p = '\0';
  return text;
}

/* Open descriptors among the first 256. */
static int open_descriptors(void) {
  int fd, n = 0;
  for (fd = 0; fd < 256; fd++)
    if (_fcntl(fd, 1) >= 0) n++;
  return n;
}

#endif
