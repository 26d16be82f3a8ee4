/* A system root in the test's scratch directory, so that the devices the
   message functions open are files the test reads back. Call
   scratch_root_install() before anything uses an absolute path (the root is
   read on first use). Paths of the helpers are relative to the scratch
   directory ("root/dev/conslog"). */
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fixture_files.h"

/* Devices: "file" makes an empty regular file, "dir" a directory (which
   cannot be opened for writing). */
static __attribute__((unused)) void scratch_device(const char *path, const char *kind) {
  long r;
  _unlink(path);
  /* rmdir, which the host does not offer, for a directory left by a run */
  __asm__ volatile("int $0x80" : "=a"(r) : "a"(40L), "b"(path) : "memory");
  (void)r;
  if (kind[0] == 'd')
    _mkdir(path, 0755);
  else
    fixture_write(path, "", 0);
}

static __attribute__((unused)) void scratch_root_install(void) {
  static char var[1100];
  char cwd[1024];
  if (!_getcwd(cwd, sizeof cwd - 64)) _exit(2);
  __builtin_memcpy(var, "AMBER_ROOT=", 11);
  __builtin_memcpy(var + 11, cwd, test_len(cwd));
  __builtin_memcpy(var + 11 + test_len(cwd), "/root", 6);
  if (_putenv(var) != 0) _exit(2);
  _mkdir("root", 0755);
  _mkdir("root/dev", 0755);
  _mkdir("root/usr", 0755);
  _mkdir("root/usr/lib", 0755);
  _mkdir("root/usr/lib/locale", 0755);
  scratch_device("root/dev/null", "file");
}

/* The whole of a file, NUL-terminated after its n bytes; n, or -1. */
static __attribute__((unused)) int scratch_read(const char *path, char *buf, int size) {
  int fd = _open(path, O_RDONLY), n, got = 0;
  if (fd < 0) return -1;
  while (got < size - 1 && (n = _read(fd, buf + got, size - 1 - got)) > 0) got += n;
  _close(fd);
  buf[got] = 0;
  return got;
}
