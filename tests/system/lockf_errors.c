/* lockf reports the host's resource errors as EDEADLK and passes others on;
   the lock request it makes. The host's _fcntl is replaced. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

static int fail_with;
static int last_cmd;
static struct flock last_lock;
static short conflict_type = F_UNLCK;

int _fcntl(int fd, int cmd, ...) {
  __builtin_va_list ap;
  struct flock *lock;
  (void)fd;
  __builtin_va_start(ap, cmd);
  lock = __builtin_va_arg(ap, struct flock *);
  __builtin_va_end(ap);
  last_cmd = cmd;
  /* Copied before the F_GETLK answer overwrites l_type, so the record keeps the type lockf asked
     for. */
  last_lock = *lock;
  if (fail_with) {
    errno = fail_with;
    return -1;
  }
  /* F_UNLCK is the answer for "no conflict", which is why the plain test row succeeds. */
  if (cmd == F_GETLK) lock->l_type = conflict_type;
  return 0;
}

int main(void) {
  static const struct {
    const char *name;
    int host_errno, reported;
  } errors[] = {
      {"EMFILE", EMFILE, EDEADLK}, {"ENOSPC", ENOSPC, EDEADLK},
      {"ENOLCK", ENOLCK, EDEADLK}, {"EAGAIN", EAGAIN, EAGAIN},
      {"EINTR", EINTR, EINTR},     {"EBADF", EBADF, EBADF},
  };
  static const struct {
    const char *name;
    int function;
    off_t size;
    int cmd;
    short type;
    /* A negative size is turned into a positive length: -3 becomes start -3 and length 3, relative
       to the current position. */
    off_t start, len;
  } requests[] = {
      {"unlock", F_ULOCK, 7, F_SETLK, F_UNLCK, 0, 7},
      {"lock and wait", F_LOCK, 0, F_SETLKW, F_WRLCK, 0, 0},
      {"try to lock", F_TLOCK, -3, F_SETLK, F_WRLCK, -3, 3},
      {"test", F_TEST, 5, F_GETLK, F_WRLCK, 0, 5},
  };
  unsigned i;
  for (i = 0; i < sizeof errors / sizeof errors[0]; i++) {
    test_case(errors[i].name);
    fail_with = errors[i].host_errno;
    errno = 0;
    CHECK_INT(-1, lockf(3, F_LOCK, 1));
    CHECK_INT(errors[i].reported, errno);
  }
  /* Without this the last row's EBADF would fail each request below. */
  fail_with = 0;
  for (i = 0; i < sizeof requests / sizeof requests[0]; i++) {
    test_case(requests[i].name);
    CHECK_INT(0, lockf(3, requests[i].function, requests[i].size));
    CHECK_INT(requests[i].cmd, last_cmd);
    CHECK_INT(requests[i].type, last_lock.l_type);
    CHECK_INT(SEEK_CUR, last_lock.l_whence);
    CHECK_INT(requests[i].start, last_lock.l_start);
    CHECK_INT(requests[i].len, last_lock.l_len);
  }
  test_case("a conflicting read lock found by the test");
  /* lockf asks about a write lock, so another process's read lock counts as a conflict too. */
  conflict_type = F_RDLCK;
  errno = 0;
  CHECK_INT(-1, lockf(3, F_TEST, 1));
  CHECK_INT(EACCES, errno);
  return test_end();
}
