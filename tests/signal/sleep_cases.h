/* The cases of sleep, shared by the test of each signal interface: plain
   sleeps, an earlier alarm of the caller's kept and shortened, a later one
   cut short with the caller's handler run, and another signal ending the
   sleep early. Times are in clock ticks of 1/100 s, checked to 0.5 s.
   sleep reports nothing through errno, whether the sleep ran its full time
   or ended early. */
#include <errno.h>
#include <signal.h>
#include <sys/times.h>
#include <sys/wait.h>
#include <unistd.h>

static volatile int alarms, usr1s;
static void on_alarm(int s) { (void)s; alarms++; }
static void on_usr1(int s) { (void)s; usr1s++; }

static long now(void) {
  struct tms t;
  return (long)_times(&t);
}

#define CHECK_ELAPSED(seconds, since) \
  CHECK_INT(1, (now() - (since)) >= (seconds) * 100 - 50 && (now() - (since)) <= (seconds) * 100 + 50)

static void install(int sig, void (*fn)(int)) {
  struct sigaction act;
  act.sa_flags = 0;
  act.sa_handler = fn;
  _sigemptyset(&act.sa_mask);
  _sigaction(sig, &act, NULL);
}

/* The alarm disposition and the mask are as sleep found them. */
static void state_kept(void (*handler)(int), int alarm_blocked) {
  struct sigaction act;
  sigset_t mask;
  _sigaction(SIGALRM, NULL, &act);
  CHECK(act.sa_handler == handler);
  _sigprocmask(SIG_BLOCK, NULL, &mask);
  CHECK_INT(alarm_blocked, _sigismember(&mask, SIGALRM));
}

static void sleep_cases(void) {
  long start;
  sigset_t wait_mask;
  _sigemptyset(&wait_mask);

  test_case("sleep(0) leaves the alarm alone");
  _alarm(10);
  CHECK_INT(0, sleep(0));
  CHECK_INT(10, _alarm(0));

  test_case("a plain sleep");
  install(SIGALRM, on_alarm);
  start = now();
  errno = 0;
  CHECK_INT(0, sleep(1));
  CHECK_INT(0, errno);
  CHECK_ELAPSED(1, start);
  CHECK_INT(0, alarms);
  CHECK_INT(0, _alarm(0));
  state_kept(on_alarm, 0);

  test_case("an alarm due after the sleep is kept, shortened");
  alarms = 0;
  start = now();
  _alarm(3);
  CHECK_INT(0, sleep(1));
  CHECK_ELAPSED(1, start);
  CHECK_INT(0, alarms);
  state_kept(on_alarm, 0);
  _sigsuspend(&wait_mask);
  CHECK_INT(1, alarms);
  CHECK_ELAPSED(3, start);

  test_case("an alarm due before the end cuts the sleep and runs its handler");
  alarms = 0;
  start = now();
  _alarm(1);
  CHECK_INT(2, sleep(3));
  CHECK_ELAPSED(1, start);
  CHECK_INT(1, alarms);
  CHECK_INT(0, _alarm(0));
  state_kept(on_alarm, 0);

  test_case("another signal ends the sleep early");
  install(SIGUSR1, on_usr1);
  start = now();
  {
    pid_t parent = _getpid(), pid = _fork();
    if (pid == 0) {
      sleep(1);
      _kill(parent, SIGUSR1);
      _exit(0);
    }
    errno = ENOENT;
    CHECK_INT(2, sleep(3));
    CHECK_INT(ENOENT, errno);
    CHECK_ELAPSED(1, start);
    CHECK_INT(1, usr1s);
    _waitpid(pid, NULL, 0);
  }
  CHECK_INT(0, _alarm(0));
  state_kept(on_alarm, 0);

  test_case("an ignored alarm of the caller's still ends the sleep at its time");
  _sigignore(SIGALRM);
  start = now();
  _alarm(1);
  CHECK_INT(1, sleep(2));
  CHECK_ELAPSED(1, start);
  state_kept(SIG_IGN, 0);
  test_case(NULL);
}
