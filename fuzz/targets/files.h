/* Helpers for targets whose parser reads files: the system root is the
   relative directory fuzzroot (each fuzzer and each replay runs in its own
   working directory), the input is cut into parts at a marker line, and a
   part is written to a path under the root. */
#ifndef AMBER_FUZZ_FILES_H
#define AMBER_FUZZ_FILES_H

#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#define FUZZ_ROOT "fuzzroot"
/* Parts of an input are separated by this line. */
#define FUZZ_MARK "\n--\n"

/* Points the system root at FUZZ_ROOT; call before any absolute path is
   opened, since the host reads the root once. */
static __attribute__((unused)) void fuzz_root(void) { putenv("AMBER_ROOT=" FUZZ_ROOT); }

struct fuzz_part {
  const unsigned char *data;
  unsigned size;
};

/* Cuts data into at most max parts at FUZZ_MARK; the last part takes the
   rest. Missing parts are empty. */
static __attribute__((unused)) void fuzz_split(const unsigned char *data, unsigned size,
                       struct fuzz_part *parts, unsigned max) {
  const unsigned mark = sizeof FUZZ_MARK - 1;
  unsigned i, at = 0, start = 0, n = 0;
  for (i = 0; i < max; i++) parts[i].data = data + size, parts[i].size = 0;
  while (n + 1 < max && at + mark <= size) {
    if (memcmp(data + at, FUZZ_MARK, mark) == 0) {
      parts[n].data = data + start;
      parts[n].size = at - start;
      n++;
      at += mark;
      start = at;
    } else {
      at++;
    }
  }
  parts[n].data = data + start;
  parts[n].size = size - start;
}

/* Makes every directory of path (relative to the root) and writes the
   bytes as the file; exits when that fails, which is no finding. */
static __attribute__((unused)) void fuzz_write(const char *path, const void *data, unsigned size) {
  char buf[512];
  unsigned i;
  int fd;
  strcpy(buf, FUZZ_ROOT "/");
  strcat(buf, path);
  mkdir(FUZZ_ROOT, 0755);
  for (i = sizeof FUZZ_ROOT; buf[i]; i++) {
    if (buf[i] != '/') continue;
    buf[i] = 0;
    mkdir(buf, 0755);
    buf[i] = '/';
  }
  fd = open(buf, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || (size && write(fd, data, size) != (int)size)) _exit(3);
  close(fd);
}

/* A part as a string of its own: an allocated copy with a terminating
   zero, kept reachable to the end (a leak checker then sees none). */
static __attribute__((unused)) char *fuzz_text(struct fuzz_part p) {
  static char *volatile texts[8] __attribute__((unused));
  static unsigned n;
  char *s = malloc(p.size + 1);
  if (!s) _exit(3);
  texts[n++ % 8] = s;
  memcpy(s, p.data, p.size);
  s[p.size] = 0;
  return s;
}

#endif
