/* Open flags and fcntl: flags reach the file and come back in this
   system's numbering; duplication and descriptor flags; record locks seen
   from another process in this system's lock record. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#define STATUS_FLAGS (O_ACCMODE | O_APPEND | O_NONBLOCK | O_SYNC | O_DSYNC)

static void status_flags(void) {
  static const struct {
    const char *name;
    int open_flags, reported;
  } cases[] = {
      {"read only", O_RDONLY, O_RDONLY},
      {"write, append", O_WRONLY | O_APPEND, O_WRONLY | O_APPEND},
      {"read-write, non-blocking", O_RDWR | O_NONBLOCK, O_RDWR | O_NONBLOCK},
      {"no delay is non-blocking", O_RDWR | O_NDELAY, O_RDWR | O_NONBLOCK},
      {"synchronous", O_WRONLY | O_SYNC, O_WRONLY | O_SYNC},
      {"data synchronous", O_RDWR | O_DSYNC, O_RDWR | O_DSYNC},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    int fd;
    test_case(cases[i].name);
    fd = _open("flags", cases[i].open_flags | O_CREAT, 0600);
    CHECK(fd >= 0);
    CHECK_INT(cases[i].reported, _fcntl(fd, F_GETFL) & STATUS_FLAGS);
    _close(fd);
  }
  test_case("F_SETFL turns append on and off");
  {
    int fd = _open("flags", O_WRONLY);
    CHECK_INT(0, _fcntl(fd, F_SETFL, O_APPEND));
    CHECK_INT(O_WRONLY | O_APPEND, _fcntl(fd, F_GETFL) & STATUS_FLAGS);
    CHECK_INT(0, _fcntl(fd, F_SETFL, 0));
    CHECK_INT(O_WRONLY, _fcntl(fd, F_GETFL) & STATUS_FLAGS);
    _close(fd);
  }
  _unlink("flags");
}

static void open_semantics(void) {
  char buf[8];
  struct stat st;
  int fd;
  test_case("create with a mode");
  _umask(022);
  fd = _open("data", O_WRONLY | O_CREAT | O_TRUNC, 0666);
  CHECK(fd >= 0);
  CHECK_INT(2, _write(fd, "ab", 2));
  _close(fd);
  CHECK_INT(0, _xstat(2, "data", &st));
  CHECK_INT(0644, st.st_mode & 0777);
  CHECK(S_ISREG(st.st_mode));

  test_case("append writes at the end");
  fd = _open("data", O_WRONLY | O_APPEND);
  CHECK_INT(0, _lseek(fd, 0, SEEK_SET));
  CHECK_INT(1, _write(fd, "c", 1));
  CHECK_INT(3, _lseek(fd, 0, SEEK_CUR));
  _close(fd);
  fd = _open("data", O_RDONLY);
  CHECK_INT(3, _read(fd, buf, sizeof buf));
  CHECK_MEM("abc", 3, buf, 3);
  _close(fd);

  test_case("exclusive create of an existing file");
  errno = 0;
  CHECK_INT(-1, _open("data", O_RDWR | O_CREAT | O_EXCL, 0600));
  CHECK_INT(EEXIST, errno);

  test_case("truncate");
  fd = _open("data", O_RDWR | O_TRUNC);
  CHECK_INT(0, _read(fd, buf, sizeof buf));
  _close(fd);

  test_case("creat truncates and opens for writing");
  fd = _creat("data", 0600);
  CHECK(fd >= 0);
  CHECK_INT(O_WRONLY, _fcntl(fd, F_GETFL) & O_ACCMODE);
  _close(fd);
}

static void descriptors(void) {
  int fd = _open("data", O_RDONLY), d;
  test_case("F_DUPFD gives the lowest free descriptor from the argument");
  d = _fcntl(fd, F_DUPFD, 40);
  CHECK_INT(40, d);
  CHECK_INT(41, _fcntl(fd, F_DUPFD, 40));
  _close(41);
  test_case("close-on-exec");
  CHECK_INT(0, _fcntl(d, F_GETFD));
  CHECK_INT(0, _fcntl(d, F_SETFD, FD_CLOEXEC));
  CHECK_INT(FD_CLOEXEC, _fcntl(d, F_GETFD));
  test_case("dup and dup2");
  CHECK_INT(50, _dup2(fd, 50));
  CHECK_INT(0, _fcntl(50, F_GETFD)); /* dup2 clears close-on-exec */
  CHECK(_dup(fd) > fd);
  _close(d);
  _close(50);
  _close(fd);
}

/* In a child: what another process sees of the parent's lock on bytes
   0-9. The exit status is a bit set of failed checks. */
static int child_view(int fd, pid_t parent) {
  struct flock q = {F_WRLCK, SEEK_SET, 5, 1};
  int bad = 0;
  if (_fcntl(fd, F_GETLK, &q) != 0) bad |= 1;
  if (q.l_type != F_WRLCK || q.l_pid != parent || q.l_start != 0 ||
      q.l_len != 10 || q.l_whence != SEEK_SET)
    bad |= 2;
  q.l_type = F_RDLCK;
  q.l_start = 5;
  q.l_len = 2;
  errno = 0;
  if (_fcntl(fd, F_SETLK, &q) != -1 || (errno != EAGAIN && errno != EACCES))
    bad |= 4;
  q.l_type = F_WRLCK;
  q.l_start = 20;
  q.l_len = 5;
  if (_fcntl(fd, F_GETLK, &q) != 0 || q.l_type != F_UNLCK) bad |= 8;
  return bad;
}

static int run_child(int fd, int expect_locked) {
  int status = 0;
  pid_t parent = _getpid(), pid = _fork();
  if (pid == 0) {
    if (expect_locked) _exit(child_view(fd, parent));
    {
      struct flock q = {F_WRLCK, SEEK_SET, 0, 10};
      _exit(_fcntl(fd, F_SETLK, &q) == 0 ? 0 : 16);
    }
  }
  _waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

static void locks(void) {
  int fd = _open("data", O_RDWR);
  struct flock l = {F_WRLCK, SEEK_SET, 0, 10};
  test_case("a write lock as another process sees it");
  CHECK_INT(0, _fcntl(fd, F_SETLK, &l));
  CHECK_INT(0, run_child(fd, 1));
  test_case("after unlocking, another process can lock");
  l.l_type = F_UNLCK;
  CHECK_INT(0, _fcntl(fd, F_SETLKW, &l));
  CHECK_INT(0, run_child(fd, 0));
  test_case("bad whence");
  l.l_type = F_RDLCK;
  l.l_whence = 3;
  errno = 0;
  CHECK_INT(-1, _fcntl(fd, F_SETLK, &l));
  CHECK_INT(EINVAL, errno);
  _close(fd);
}

int main(void) {
  status_flags();
  open_semantics();
  descriptors();
  locks();
  _unlink("data");
  return test_end();
}
