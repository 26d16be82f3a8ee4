/* The smaller host calls: uname, ulimit, times, getcwd, alarm, memcntl,
   the calls by number and the security calls. */
// memcheck: skip (passes bad pointers on purpose)
#include "harness.h"
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/hostcalls.h>
#include <sys/mman.h>
#include <sys/times.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <time.h>
#include <ulimit.h>
#include <unistd.h>

static int alarms;
// Adds 1 only if the handler is given SIGALRM in this system's numbering; a wrong number leaves
// alarms at 0 and fails the check in main.
static void on_alarm(int sig) { alarms += sig == SIGALRM; }

// Two whole pages, aligned because memcntl wants a page address; page + 1 below is the unaligned
// case.
static char page[8192] __attribute__((aligned(4096)));

int main(void) {
  struct utsname u;
  struct tms t;
  char buf[1024], *p;
  long n;

  test_case("uname");
  CHECK(_uname(&u) > 0);
  CHECK_STR("Linux", u.sysname);
  CHECK(u.release[0] != 0 && u.machine[0] != 0);

  test_case("ulimit");
  // The limit is one more than the highest usable descriptor, so n - 1 is accepted as a target and
  // n is not.
  n = _ulimit(UL_GDESLIM, 0);
  CHECK(n >= 3);
  CHECK(_dup2(0, (int)n - 1) == n - 1);
  errno = 0;
  CHECK_INT(-1, _dup2(0, (int)n));
  CHECK_INT(EBADF, errno);
  CHECK(_ulimit(UL_GETFSIZE, 0) > 0);
  CHECK(_ulimit(UL_GMEMLIM, 0) > 0);
  errno = 0;
  CHECK_INT(-1, _ulimit(99, 0));
  CHECK_INT(EINVAL, errno);

  test_case("times");
  CHECK(_times(&t) != -1);
  CHECK(t.tms_utime >= 0 && t.tms_stime >= 0);
  errno = 0;
  CHECK_INT(-1, _times((struct tms *)16));
  CHECK_INT(EFAULT, errno);

  test_case("getcwd");
  CHECK_INT(0, _chdir(getenv("AMBER_FIXTURES")));
  CHECK(_getcwd(buf, sizeof buf) == buf);
  CHECK(strstr(buf, "/tests/fixtures") != NULL);
  // Given a null buffer, getcwd allocates one of the stated size, which the caller has to free.
  p = _getcwd(NULL, 1024);
  CHECK(p != NULL);
  if (p) CHECK_STR(buf, p);
  free(p);
  errno = 0;
  // Two bytes cannot hold the path, which is ERANGE; a size of 0 is an invalid argument, which is
  // EINVAL.
  CHECK(_getcwd(buf, 2) == NULL);
  CHECK_INT(ERANGE, errno);
  errno = 0;
  CHECK(_getcwd(buf, 0) == NULL);
  CHECK_INT(EINVAL, errno);

  test_case("alarm");
  CHECK_INT(0, _alarm(50));
  // alarm(0) cancels the alarm and returns the seconds that were left, 49 if part of the first
  // second has already gone.
  n = _alarm(0);
  CHECK(n == 50 || n == 49);
  _sigset(SIGALRM, on_alarm);
  // Held before the alarm is set, so that it cannot go off ahead of sigpause, which would then
  // wait for ever.
  _sighold(SIGALRM);
  _alarm(1);
  errno = 0;
  CHECK_INT(-1, _sigpause(SIGALRM));
  CHECK_INT(EINTR, errno);
  CHECK_INT(1, alarms);

  test_case("stime");
  errno = 0;
  CHECK_INT(-1, _stime(0));
  CHECK_INT(EFAULT, errno);
  // Run by root, the test gives up its rights in a child, so the parent keeps them for the memcntl
  // locks below. The child exits with 0 only if setting the clock is refused with EPERM.
  if (_geteuid() == 0) {
    int status = 0;
    pid_t pid = _fork();
    if (pid == 0) {
      time_t now = 1000000000;
      _setuid(65534);
      _exit(_stime(&now) == -1 && errno == EPERM ? 0 : 1);
    }
    _waitpid(pid, &status, 0);
    CHECK_INT(0, status);
  }

  test_case("memcntl");
  CHECK_INT(0, _memcntl(page, sizeof page, MC_ADVISE, (caddr_t)MADV_WILLNEED, 0, 0));
  CHECK_INT(0, _memcntl(page, sizeof page, MC_SYNC, (caddr_t)MS_ASYNC, 0, 0));
  if (_geteuid() == 0) {
    CHECK_INT(0, _memcntl(page, sizeof page, MC_LOCK, 0, 0, 0));
    CHECK_INT(0, _memcntl(page, sizeof page, MC_UNLOCK, 0, 0, 0));
  }
  errno = 0;
  // The same request as the lock above except for the last two arguments, which must be 0.
  CHECK_INT(-1, _memcntl(page, sizeof page, MC_LOCK, 0, 1, 1));
  CHECK_INT(EINVAL, errno);
  errno = 0;
  CHECK_INT(-1, _memcntl(page, sizeof page, 99, 0, 0, 0));
  CHECK_INT(EINVAL, errno);
  errno = 0;
  CHECK_INT(-1, _memcntl(page + 1, 16, MC_SYNC, (caddr_t)MS_SYNC, 0, 0));
  CHECK_INT(EINVAL, errno); /* unaligned */

  test_case("calls by number");
  // The result counts the terminating null: five letters of "Linux" and 1 make 6.
  CHECK_INT(6, _abi_syscall(139, 1, buf, 16));
  CHECK_STR("Linux", buf);
  {
    /* The time of day in microseconds, against time(). */
    struct {
      unsigned long secs;
      long rem;
      // rem starts at -1, outside the accepted range, so the check below fails unless the call
      // fills it in. res asks for a million units a second.
      unsigned long res;
    } hr = {0, -1, 1000000};
    time_t before = time(0), after;
    CHECK_INT(0, _abi_syscall(109, 0, 1, 1, 0, &hr));
    after = time(0);
    // The clock may tick between the calls, so the seconds need only lie between the two readings
    // of time().
    CHECK(hr.secs >= (unsigned long)before && hr.secs <= (unsigned long)after);
    CHECK(hr.rem >= 0 && hr.rem < 1000000);
    CHECK_INT(1000000, hr.res);
    hr.res = 0;
    errno = 0;
    CHECK_INT(-1, _abi_syscall(109, 0, 1, 1, 0, &hr));
    CHECK_INT(EINVAL, errno);
    errno = 0;
    CHECK_INT(-1, _abi_syscall(109, 0, 1, 1, 0, (void *)16));
    CHECK_INT(EFAULT, errno);
    errno = 0;
    CHECK_INT(-1, _abi_syscall(109, 2, 0, 0, 0, 0));
    CHECK_INT(ENOSYS, errno);
  }
  errno = 0;
  CHECK_INT(-1, _abi_syscall(4000, 0, 0, 0));
  CHECK_INT(ENOSYS, errno);

  test_case("security calls fail");
  errno = 0;
  CHECK_INT(-1, _secsys(4, &n));
  CHECK_INT(ENOSYS, errno);
  errno = 0;
  CHECK_INT(-1, _procpriv(0, 0, 0));
  CHECK_INT(ENOSYS, errno);
  return test_end();
}
