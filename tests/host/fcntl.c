/* Open flags and fcntl: flags reach the file and come back in this
   system's numbering; duplication and descriptor flags; record locks seen
   from another process in this system's lock record. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

/* Checks descriptor behaviour on a pipe and on two scratch files in the working directory. The
   groups called from main are not independent: open_semantics creates "data" and leaves it behind
   for descriptors and locks, and main removes it at the end, while status_flags makes and removes
   its own file. This mask picks out the flags under test, so that other bits in an F_GETFL result
   do not disturb the comparisons. */
#define STATUS_FLAGS (O_ACCMODE | O_APPEND | O_NDELAY | O_NONBLOCK | O_SYNC | O_DSYNC | O_RSYNC)

static void status_flags(void) {
  static const struct {
    const char *name;
    int open_flags, reported;
  } cases[] = {
      {"read only", O_RDONLY, O_RDONLY},
      {"write, append", O_WRONLY | O_APPEND, O_WRONLY | O_APPEND},
      {"read-write, non-blocking", O_RDWR | O_NONBLOCK, O_RDWR | O_NONBLOCK},
      {"no delay comes back as no delay", O_RDWR | O_NDELAY, O_RDWR | O_NDELAY},
      {"no delay and non-blocking", O_RDWR | O_NDELAY | O_NONBLOCK,
       O_RDWR | O_NDELAY | O_NONBLOCK},
      {"read synchronous", O_RDONLY | O_RSYNC, O_RDONLY | O_RSYNC},
      {"synchronous", O_WRONLY | O_SYNC, O_WRONLY | O_SYNC},
      {"data synchronous", O_RDWR | O_DSYNC, O_RDWR | O_DSYNC},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    int fd;
    test_case(cases[i].name);
    /* O_CREAT makes the file on the first row and is harmless on later ones; it lies outside the
       mask, so it is not expected back. */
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
    /* F_SETFL replaces the settable flags but leaves the access mode alone, so setting 0 still
       reports O_WRONLY. */
    CHECK_INT(0, _fcntl(fd, F_SETFL, 0));
    CHECK_INT(O_WRONLY, _fcntl(fd, F_GETFL) & STATUS_FLAGS);
    _close(fd);
  }
  test_case("F_SETFL sets and clears no delay as the program set it");
  {
    int fd = _open("flags", O_RDWR);
    int fl;
    CHECK_INT(0, _fcntl(fd, F_SETFL, O_NDELAY));
    fl = _fcntl(fd, F_GETFL);
    CHECK_INT(O_RDWR | O_NDELAY, fl & STATUS_FLAGS);
    /* This is the usual read, change and write back, which works only if F_GETFL reports the
       no-delay flag under the number the program used. */
    CHECK_INT(0, _fcntl(fd, F_SETFL, fl & ~O_NDELAY));
    CHECK_INT(O_RDWR, _fcntl(fd, F_GETFL) & STATUS_FLAGS);
    _close(fd);
  }
  test_case("F_SETFL asks for synchronous writes and gets them reported");
  {
    int fd = _open("flags", O_RDWR);
    CHECK_INT(0, _fcntl(fd, F_SETFL, O_SYNC));
    CHECK_INT(O_RDWR | O_SYNC, _fcntl(fd, F_GETFL) & STATUS_FLAGS);
    CHECK_INT(3, _write(fd, "abc", 3));
    /* O_SYNC is not repeated here, so the report must change to O_DSYNC and not keep both. */
    CHECK_INT(0, _fcntl(fd, F_SETFL, O_DSYNC | O_APPEND));
    CHECK_INT(O_RDWR | O_DSYNC | O_APPEND, _fcntl(fd, F_GETFL) & STATUS_FLAGS);
    CHECK_INT(0, _fcntl(fd, F_SETFL, 0));
    CHECK_INT(O_RDWR, _fcntl(fd, F_GETFL) & STATUS_FLAGS);
    _close(fd);
  }
  test_case("a duplicate keeps the flags as set; a reused number does not");
  {
    int fd = _open("flags", O_RDWR | O_NDELAY), d;
    d = _dup(fd);
    CHECK_INT(O_RDWR | O_NDELAY, _fcntl(d, F_GETFL) & STATUS_FLAGS);
    _close(d);
    _close(fd);
    /* With both descriptors closed, this open normally gets the first one's number again, and the
       earlier O_NDELAY must not show up on it. */
    fd = _open("flags", O_RDWR | O_NONBLOCK);
    CHECK_INT(O_RDWR | O_NONBLOCK, _fcntl(fd, F_GETFL) & STATUS_FLAGS);
    _close(fd);
  }
  _unlink("flags");
}

/* A transfer that would block: 0 in no-delay mode, -1 and EAGAIN in
   non-blocking mode, and a wait once the flag is cleared (the child's
   byte arrives). */
static void would_block(void) {
  int p[2];
  char c;
  pid_t child;
  int status;
  CHECK_INT(0, _pipe(p));
  test_case("no-delay read of an empty pipe gives 0");
  CHECK_INT(0, _fcntl(p[0], F_SETFL, O_NDELAY));
  /* Clearing errno shows that the 0 result comes without an error being set. */
  errno = 0;
  CHECK_INT(0, _read(p[0], &c, 1));
  CHECK_INT(0, errno);
  test_case("non-blocking read of an empty pipe gives EAGAIN");
  CHECK_INT(0, _fcntl(p[0], F_SETFL, O_NONBLOCK));
  CHECK_INT(-1, _read(p[0], &c, 1));
  CHECK_INT(EAGAIN, errno);
  test_case("clearing no delay makes the read wait");
  CHECK_INT(0, _fcntl(p[0], F_SETFL, O_NDELAY));
  CHECK_INT(0, _fcntl(p[0], F_SETFL, _fcntl(p[0], F_GETFL) & ~O_NDELAY));
  child = _fork();
  if (child == 0) {
    /* A poll with no descriptors just sleeps for 300 ms, which gives the parent time to enter its
       read. A read still in no-delay mode would find the pipe empty and return 0, failing the
       check for 1. */
    _poll(0, 0, 300);
    _write(p[1], "z", 1);
    _exit(0);
  }
  CHECK_INT(1, _read(p[0], &c, 1));
  CHECK_INT('z', c);
  _waitpid(child, &status, 0);
  test_case("no-delay write to a full pipe gives 0");
  {
    static char block[4096];
    int n, total = 0;
    /* Nobody reads from the pipe, so the loop fills it until a write returns 0 or fails; the
       checks then accept only 0, and only after some bytes went in. */
    CHECK_INT(0, _fcntl(p[1], F_SETFL, O_NDELAY));
    while ((n = _write(p[1], block, sizeof block)) > 0) total += n;
    CHECK_INT(0, n);
    CHECK(total > 0);
  }
  _close(p[0]);
  _close(p[1]);
}

static void open_semantics(void) {
  char buf[8];
  struct stat st;
  int fd;
  test_case("create with a mode");
  /* The umask is fixed so that the resulting mode is known: 0666 without 022 is 0644. */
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
  /* Moving to the start must not matter: the append puts "c" after the two bytes already there,
     which leaves the offset at 3. */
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
  /* 40 is now taken, so the same request has to give the next number, 41. */
  CHECK_INT(41, _fcntl(fd, F_DUPFD, 40));
  _close(41);
  test_case("close-on-exec");
  CHECK_INT(0, _fcntl(d, F_GETFD));
  CHECK_INT(0, _fcntl(d, F_SETFD, FD_CLOEXEC));
  CHECK_INT(FD_CLOEXEC, _fcntl(d, F_GETFD));
  test_case("dup and dup2");
  CHECK_INT(50, _dup2(fd, 50));
  CHECK_INT(0, _fcntl(50, F_GETFD)); /* dup2 clears close-on-exec */
  /* The open gave the lowest free number, so a further duplicate can only land above it. */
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
  /* A read lock on bytes 5 and 6 conflicts with the parent's write lock. POSIX allows either error
     number for a refused lock, so both are accepted. */
  if (_fcntl(fd, F_SETLK, &q) != -1 || (errno != EAGAIN && errno != EACCES))
    bad |= 4;
  q.l_type = F_WRLCK;
  q.l_start = 20;
  q.l_len = 5;
  /* Bytes 20 to 24 lie outside the lock, so the only answer wanted is a type of F_UNLCK. */
  if (_fcntl(fd, F_GETLK, &q) != 0 || q.l_type != F_UNLCK) bad |= 8;
  return bad;
}

/* A process's own record locks never conflict with each other and a child does not inherit them,
   so a second process has to look. The parent's id is taken before the fork for the child to
   compare. Status 16 stays clear of the bits 1 to 8 that child_view uses, and 99 means the child
   did not exit normally. */
static int run_child(int fd, int expect_locked) {
  int status = 0;
  pid_t parent = _getpid(), pid = _fork();
  if (pid == 0) {
    if (expect_locked) _exit(child_view(fd, parent));
    {
      /* This lock needs no unlocking, because it goes away when the child exits. */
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
  /* The type is made valid again, so that the whence value 3 is the only fault in the record. */
  l.l_type = F_RDLCK;
  l.l_whence = 3;
  errno = 0;
  CHECK_INT(-1, _fcntl(fd, F_SETLK, &l));
  CHECK_INT(EINVAL, errno);
  _close(fd);
}

int main(void) {
  would_block();
  status_flags();
  open_semantics();
  descriptors();
  locks();
  _unlink("data");
  return test_end();
}
