/* Real failures come back with this system's error numbers, and bad input
   (descriptors, pointers, requests) fails with -1 and errno, never with a
   crash. */
// memcheck: skip (passes bad pointers on purpose)
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/hostcalls.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

// Makes calls that must fail and hands each result to fails, which checks for -1 and the expected
// errno. Most cases run in this one process and share a pipe that stays open, so that a bad
// command or pointer is the only thing wrong with the call. Children are forked where a case needs
// lowered privileges or something to wait for, and they are reaped before the case that expects no
// children.
#define BAD ((void *)16) /* never mapped */

/* The same address, hidden from the compiler's object-size checks. */
static void *volatile bad_pointer = BAD;
// The pointer is volatile, so it has to be loaded at run time and the compiler cannot trace the
// constant into the call.
static void *bad_address(void) { return bad_pointer; }

// The failing call is written as the argument r, so it has already run and set errno when this
// body starts. Clearing errno afterwards keeps an old number from satisfying the next case.
static int fails(const char *name, int expected_errno, int r) {
  test_case(name);
  CHECK_INT(-1, r);
  CHECK_INT(expected_errno, errno);
  errno = 0;
  return r;
}

/* As a non-root user, a file of mode 0600 owned by root cannot be opened. */
static void permission_denied_in_child(const char *path) {
  int status = 0;
  pid_t pid = _fork();
  if (pid == 0) {
    int ok = 1;
    // The group is changed first, because after the user id is given up the process may no longer
    // change its group. Status 3 tells a failed setup from a failed check, which gives 1.
    if (_setgid(65534) < 0 || _setuid(65534) < 0) _exit(3);
    errno = 0;
    // The && makes errno be read after the call has returned, and &= keeps an earlier failure in
    // ok.
    ok &= _open(path, O_RDONLY) == -1 && errno == EACCES;
    errno = 0;
    ok &= _access(path, R_OK) == -1 && errno == EACCES;
    errno = 0;
    ok &= _unlink("/etc/passwd") == -1 && errno == EACCES;
    _exit(ok ? 0 : 1);
  }
  test_case("EACCES as a non-root child");
  CHECK_INT(pid, _waitpid(pid, &status, 0));
  CHECK(WIFEXITED(status));
  CHECK_INT(0, WEXITSTATUS(status));
}

int main(void) {
  char buf[64];
  int fds[2], fd;
  struct stat st;
  // This is a valid lock request, so the bad descriptor is the only reason for the first lock case
  // to fail; the bad type is put in later.
  struct flock lk = {F_WRLCK, 0, 0, 0};
  struct termios t;
  sigset_t set;

  errno = 0;
  fails("open of a missing file", ENOENT, _open("./no/such/file", O_RDONLY));
  fails("stat of a missing file", ENOENT, _xstat(2, "./missing", &st));
  fails("unlink of a missing file", ENOENT, _unlink("./missing"));
  fails("chdir to a missing directory", ENOENT, _chdir("./missing"));
  fails("exclusive create of an existing file", EEXIST,
        _open(".", O_RDWR | O_CREAT | O_EXCL, 0600));
  fails("writing a directory", EISDIR, _open(".", O_WRONLY));

  fails("read on a bad descriptor", EBADF, _read(-1, buf, 1));
  fails("write on a closed descriptor", EBADF, _write(200, buf, 1));
  fails("close of a bad descriptor", EBADF, _close(-5));
  fails("lseek of a bad descriptor", EBADF, _lseek(999, 0, SEEK_SET));
  fails("fcntl of a bad descriptor", EBADF, _fcntl(999, F_GETFL));
  fails("dup of a bad descriptor", EBADF, _dup(999));
  fails("lock on a bad descriptor", EBADF, _fcntl(999, F_SETLK, &lk));
  fails("fstat of a bad descriptor", EBADF, _fxstat(2, 999, &st));

  CHECK_INT(0, _pipe(fds));
  fails("lseek on a pipe", ESPIPE, _lseek(fds[0], 0, SEEK_SET));
  fails("terminal request on a pipe", ENOTTY, _ioctl(fds[0], TCGETS, &t));

  fails("unknown fcntl command", EINVAL, _fcntl(fds[0], 5, 0));
  fails("unknown fcntl command 1000", EINVAL, _fcntl(fds[0], 1000, 0));
  // The comma expression stores the bad type before the call is made.
  fails("lock with a bad type", EINVAL,
        (lk.l_type = 9, _fcntl(fds[0], F_SETLK, &lk)));
  fails("unknown ioctl request", EINVAL, _ioctl(fds[0], 0x12345678, 0));
  fails("ioctl request 0x5408", EINVAL, _ioctl(fds[0], 0x5408, 0));
  fails("waitpid with unknown options", EINVAL, _waitpid(-1, 0, 0x10000));
  fails("kill with an unknown signal", EINVAL, _kill(_getpid(), 99));
  fails("kill with SIGEMT", EINVAL, _kill(_getpid(), SIGEMT));
  fails("sigaction of signal 0", EINVAL, _sigaction(0, 0, 0));
  fails("sigaddset of signal 40", EINVAL, _sigaddset(&set, 40));
  // The set is emptied first, so that only the operation 7 is invalid.
  fails("sigprocmask with a bad operation", EINVAL,
        (_sigemptyset(&set), _sigprocmask(7, &set, 0)));

  // A byte is put into the pipe first; a read from an empty pipe whose write end is open would
  // wait instead of reaching the bad buffer.
  fails("read into a bad buffer", EFAULT,
        (_write(fds[1], "x", 1), _read(fds[0], BAD, 1)));
  fails("open of a bad path", EFAULT, _open(BAD, O_RDONLY));
  fails("stat into a bad record", EFAULT, _xstat(2, ".", BAD));
  fails("lock record at a bad address", EFAULT, _fcntl(fds[0], F_SETLK, BAD));
  fails("sigaction from a bad record", EFAULT, _sigaction(SIGUSR1, BAD, 0));
  fails("sigprocmask into a bad set", EFAULT, _sigprocmask(SIG_BLOCK, 0, BAD));
  fails("sigsuspend on a bad set", EFAULT, _sigsuspend(BAD));
  fails("uname into a bad record", EFAULT, _uname(BAD));
  fails("sigemptyset of a bad set", EFAULT, _sigemptyset(BAD));
  fails("sigfillset of a bad set", EFAULT, _sigfillset(BAD));
  fails("sigaddset to a bad set", EFAULT, _sigaddset(BAD, SIGINT));
  fails("sigdelset from a bad set", EFAULT, _sigdelset(BAD, SIGINT));
  fails("sigismember of a bad set", EFAULT, _sigismember(BAD, SIGINT));
  fails("stime from a bad address", EFAULT, _stime(BAD));
  fails("profil into a bad buffer", EFAULT, _profil(BAD, 64, 0, 0x10000));
  fails("poll on a bad list", EFAULT, _poll(BAD, 1, 0));
  fails("pipe into a bad array", EFAULT, _pipe((int *)bad_address()));
  {
    pid_t pid = _fork();
    if (pid == 0) _exit(0);
    fails("wait into a bad status word", EFAULT, _waitpid(pid, BAD, 0));
    // Collects the child in case the failed wait left it unreaped. The result is not checked,
    // since the child may already be gone.
    _waitpid(pid, 0, 0);
  }
  _close(fds[0]);
  _close(fds[1]);

  fd = _open("secret", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  CHECK(fd >= 0);
  _close(fd);
  // Only root can switch to another user, and the file belongs to whoever runs the test, so
  // without root the denial cannot be shown.
  if (_geteuid() == 0) permission_denied_in_child("secret");
  // This holds only because each child forked above has been waited for.
  fails("wait without children", ECHILD, _wait(0));
  _unlink("secret");
  return test_end();
}
