/* lockf: regions from the current position, seen from another process;
   invalid functions. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

/* Runs lockf(function, size) at position pos in a child on its own
   descriptor of the file; the child's result and errno come back packed in
   its exit status. */
static int in_child(int function, off_t pos, off_t size, int *err) {
  int status = -1;
  /* Record locks belong to a process, so only another process can see the parent's regions as a
     conflict. */
  pid_t pid = _fork();
  if (pid == 0) {
    int fd = _open("locks", O_RDWR), r;
    _lseek(fd, pos, SEEK_SET);
    errno = 0;
    r = lockf(fd, function, size);
    /* Exit status 0 is success, 100 and up is a result of -1 with errno added, and 99 is another
       result. The mask keeps the sum at 163 or less, within the eight bits an exit status carries. */
    _exit(r == 0 ? 0 : r == -1 ? 100 + (errno & 63) : 99);
  }
  _waitpid(pid, &status, 0);
  status = WIFEXITED(status) ? WEXITSTATUS(status) : 98;
  *err = status >= 100 ? status - 100 : 0;
  /* Both 98 (no normal exit) and 99 become -2, which no check expects, so a broken child cannot
     pass for a lock result. */
  return status == 0 ? 0 : status >= 100 ? -1 : -2;
}

int main(void) {
  static const struct {
    const char *name;
    int function;
    /* A negative size covers the bytes before pos: 31 with -2 means 29 and 30, and 29 is held.
       Size 0 has no upper end, so from 21 it meets 25. */
    off_t pos, size;
    int result, err;
  } held[] = {
      /* The parent holds bytes 10-19 (size 10 at 10) and 25-29 (size -5 at
         30). */
      {"test inside the region", F_TEST, 12, 1, -1, EACCES},
      {"test overlapping the start", F_TEST, 5, 6, -1, EACCES},
      {"test before the region", F_TEST, 0, 10, 0, 0},
      {"test between the regions", F_TEST, 20, 5, 0, 0},
      {"test of the bytes before a position", F_TEST, 31, -2, -1, EACCES},
      {"test to the end of the file", F_TEST, 21, 0, -1, EACCES},
      {"a try-lock that conflicts", F_TLOCK, 15, 2, -1, EAGAIN},
      {"a try-lock that does not", F_TLOCK, 0, 10, 0, 0},
  };
  unsigned i;
  int fd = _open("locks", O_RDWR | O_CREAT | O_TRUNC, 0600), err;
  CHECK(fd >= 0);
  CHECK_INT(40, _write(fd, "0123456789012345678901234567890123456789", 40));
  CHECK_INT(10, _lseek(fd, 10, SEEK_SET));
  CHECK_INT(0, lockf(fd, F_LOCK, 10));
  CHECK_INT(30, _lseek(fd, 30, SEEK_SET));
  CHECK_INT(0, lockf(fd, F_TLOCK, -5));
  for (i = 0; i < sizeof held / sizeof held[0]; i++) {
    test_case(held[i].name);
    /* A lock the child gains goes away when it exits, so the rows do not affect each other. */
    CHECK_INT(held[i].result, in_child(held[i].function, held[i].pos,
                                       held[i].size, &err));
    CHECK_INT(held[i].err, err);
  }

  test_case("after unlocking, the region is free");
  /* The position is still 30 here; lockf counts from it, so it must return to 10 to name the first
     region. */
  CHECK_INT(10, _lseek(fd, 10, SEEK_SET));
  CHECK_INT(0, lockf(fd, F_ULOCK, 10));
  CHECK_INT(0, in_child(F_TEST, 12, 1, &err));
  /* Only bytes 10-19 were released; 26 lies in the second region. */
  CHECK_INT(-1, in_child(F_TEST, 26, 1, &err));

  test_case("a test by the holder itself finds no conflict");
  CHECK_INT(26, _lseek(fd, 26, SEEK_SET));
  CHECK_INT(0, lockf(fd, F_TEST, 1));

  test_case("invalid functions");
  errno = 0;
  CHECK_INT(-1, lockf(fd, 4, 1));
  CHECK_INT(EINVAL, errno);
  errno = 0;
  CHECK_INT(-1, lockf(fd, -1, 1));
  CHECK_INT(EINVAL, errno);

  test_case("a closed descriptor");
  errno = 0;
  CHECK_INT(-1, lockf(57, F_TLOCK, 1));
  CHECK_INT(EBADF, errno);

  _close(fd);
  _unlink("locks");
  return test_end();
}
