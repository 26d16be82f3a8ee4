/* Signals in this system's numbering: signal() is one-shot, sigset() stays,
   handlers get this system's numbers, masks and sets translate both ways,
   and a child killed by a signal reports this system's number. */
// memcheck: skip (valgrind 3.19 aborts on an assertion in its own signal delivery here)
#include "harness.h"
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// Written by the handlers and read by the tests, which set count back to 0 before a new series of
// signals.
static int count, last_sig;
static siginfo_t last_info;

static void counting(int sig) {
  count++;
  last_sig = sig;
}

static void with_info(int sig, siginfo_t *info, void *context) {
  count++;
  last_sig = sig;
  // Copied whole, because the record that info points to is good only while the handler runs.
  last_info = *info;
}

static void one_shot(void) {
  test_case("signal is one-shot");
  count = 0;
  CHECK(signal(SIGUSR1, counting) == SIG_DFL);
  // An unblocked signal that a single-threaded process sends itself is delivered before kill
  // returns, so count can be checked on the next line without waiting.
  CHECK_INT(0, _kill(_getpid(), SIGUSR1));
  CHECK_INT(1, count);
  CHECK_INT(SIGUSR1, last_sig);
  /* The disposition is the default again. */
  CHECK(signal(SIGUSR1, SIG_IGN) == SIG_DFL);
  CHECK_INT(0, _kill(_getpid(), SIGUSR1)); /* ignored now */
  CHECK_INT(1, count);
  CHECK(signal(SIGUSR1, SIG_DFL) == SIG_IGN);
}

static void stays_installed(void) {
  test_case("sigset stays installed");
  count = 0;
  CHECK(_sigset(SIGUSR2, counting) == SIG_DFL);
  _kill(_getpid(), SIGUSR2);
  _kill(_getpid(), SIGUSR2);
  CHECK_INT(2, count);
  CHECK_INT(SIGUSR2, last_sig);

  test_case("sighold and sigrelse");
  // While held, the signal stays pending: count remains 2 after the kill and goes to 3 inside the
  // sigrelse call.
  CHECK_INT(0, _sighold(SIGUSR2));
  _kill(_getpid(), SIGUSR2);
  CHECK_INT(2, count);
  // sigset answers SIG_HOLD for a signal that is already blocked, and asking for SIG_HOLD leaves
  // the handler in place. That is why the last sigset of this test still gets counting back.
  CHECK(_sigset(SIGUSR2, SIG_HOLD) == SIG_HOLD);
  CHECK_INT(0, _sigrelse(SIGUSR2));
  CHECK_INT(3, count);
  CHECK(_sigset(SIGUSR2, SIG_DFL) == counting);
}

static void mapped_numbers(void) {
  static const int sigs[] = {SIGHUP, SIGUSR1, SIGUSR2, SIGCHLD, SIGWINCH,
                             SIGURG, SIGPOLL, SIGVTALRM, SIGPROF, SIGXCPU,
                             SIGXFSZ, SIGPWR, SIGSYS, SIGTERM, SIGALRM};
  unsigned i;
  for (i = 0; i < sizeof sigs / sizeof sigs[0]; i++) {
    struct sigaction sa, old;
    test_case("the handler and siginfo get this system's number");
    count = 0;
    sa.sa_sigaction = with_info;
    sa.sa_flags = SA_SIGINFO;
    _sigemptyset(&sa.sa_mask);
    // old keeps the disposition found here, and the end of the round puts it back, so that later
    // tests start from the default actions.
    CHECK_INT(0, _sigaction(sigs[i], &sa, &old));
    CHECK_INT(0, _kill(_getpid(), sigs[i]));
    CHECK_INT(1, count);
    CHECK_INT(sigs[i], last_sig);
    CHECK_INT(sigs[i], last_info.si_signo);
    // The process signals itself, so the sender is its own process ID.
    CHECK_INT(_getpid(), last_info.si_pid);
    CHECK_INT(0, _sigaction(sigs[i], &old, 0));
  }
}

/* Signals sent by another program in Linux's numbering arrive with this
   system's numbers. */
static void from_outside(void) {
  // The Linux number is a string because it is handed to the shell as an argument; it also serves
  // as the name of the case.
  static const struct {
    int sig;
    const char *linux_number;
  } cases[] = {
      {SIGHUP, "1"},    {SIGBUS, "7"},     {SIGUSR1, "10"},  {SIGUSR2, "12"},
      {SIGTERM, "15"},  {SIGCHLD, "17"},   {SIGCONT, "18"},  {SIGTSTP, "20"},
      {SIGTTIN, "21"},  {SIGTTOU, "22"},   {SIGURG, "23"},   {SIGXCPU, "24"},
      {SIGXFSZ, "25"},  {SIGVTALRM, "26"}, {SIGPROF, "27"},  {SIGWINCH, "28"},
      {SIGPOLL, "29"},  {SIGPWR, "30"},    {SIGSYS, "31"},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    struct sigaction sa, old;
    int status = 0;
    pid_t pid;
    test_case(cases[i].linux_number);
    count = 0;
    last_sig = 0;
    sa.sa_handler = counting;
    sa.sa_flags = 0;
    _sigemptyset(&sa.sa_mask);
    _sigaction(cases[i].sig, &sa, &old);
    pid = _fork();
    if (pid == 0) {
      // With sh -c, the argument after the command text becomes $0, and $PPID is this test. For
      // SIGBUS the shell runs "kill -7" on the test process.
      _execl("/bin/sh", "sh", "-c", "kill -$0 $PPID", cases[i].linux_number,
             (char *)0);
      _exit(99);
    }
    // The shell's signal arrives while the parent waits here, and without SA_RESTART the handler
    // breaks off the wait with EINTR. Without the loop the child would not be reaped and status
    // would prove nothing.
    while (_waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    CHECK_INT(0, status);
    // count is not checked, since in the SIGCHLD case the end of the shell sends a second SIGCHLD.
    CHECK_INT(cases[i].sig, last_sig);
    _sigaction(cases[i].sig, &old, 0);
  }
}

static void masks(void) {
  sigset_t set, old;
  test_case("sigprocmask");
  count = 0;
  _sigset(SIGCHLD, counting);
  _sigemptyset(&set);
  _sigaddset(&set, SIGCHLD);
  CHECK_INT(0, _sigprocmask(SIG_BLOCK, &set, &old));
  CHECK_INT(0, _sigismember(&old, SIGCHLD));
  _kill(_getpid(), SIGCHLD);
  CHECK_INT(0, count);
  // With a null set the first argument does not matter and the mask is only read.
  CHECK_INT(0, _sigprocmask(SIG_SETMASK, 0, &old));
  CHECK_INT(1, _sigismember(&old, SIGCHLD));
  // Unblocking delivers the pending signal before the call returns, so count is already 1 on the
  // next line.
  CHECK_INT(0, _sigprocmask(SIG_UNBLOCK, &set, 0));
  CHECK_INT(1, count);
  CHECK_INT(SIGCHLD, last_sig);
  _sigset(SIGCHLD, SIG_DFL);

  test_case("sigsuspend returns EINTR after the handler ran");
  count = 0;
  _sigset(SIGALRM, counting);
  // Hold first, then send: the signal must still be pending when sigsuspend opens the mask. If the
  // handler ran earlier, sigsuspend would have nothing left to wake it and the test would hang.
  _sighold(SIGALRM);
  _kill(_getpid(), SIGALRM);
  _sigemptyset(&set);
  errno = 0;
  CHECK_INT(-1, _sigsuspend(&set));
  CHECK_INT(EINTR, errno);
  CHECK_INT(1, count);

  test_case("sigpause releases the signal");
  count = 0;
  _sighold(SIGALRM);
  _kill(_getpid(), SIGALRM);
  errno = 0;
  CHECK_INT(-1, _sigpause(SIGALRM));
  CHECK_INT(EINTR, errno);
  CHECK_INT(1, count);
  _sigset(SIGALRM, SIG_DFL);

  test_case("set functions");
  _sigfillset(&set);
  // The two ends of the signal range, 1 and MAXSIG, must both be in a full set.
  CHECK_INT(1, _sigismember(&set, 1));
  CHECK_INT(1, _sigismember(&set, MAXSIG));
  CHECK_INT(0, _sigdelset(&set, SIGINT));
  CHECK_INT(0, _sigismember(&set, SIGINT));
  _sigemptyset(&set);
  CHECK_INT(0, _sigismember(&set, SIGTERM));
}

static void killed_child(void) {
  // The child inherits the dispositions of this process. SIGUSR1 and SIGUSR2 kill it only because
  // the tests before this one put the default action back.
  static const int sigs[] = {SIGUSR1, SIGTERM, SIGKILL, SIGUSR2};
  unsigned i;
  for (i = 0; i < sizeof sigs / sizeof sigs[0]; i++) {
    int status = 0;
    pid_t pid;
    test_case("a child killed by a signal");
    pid = _fork();
    if (pid == 0) {
      sigset_t none;
      _sigemptyset(&none);
      for (;;) _sigsuspend(&none);
    }
    CHECK_INT(0, _kill(pid, sigs[i]));
    CHECK_INT(pid, _waitpid(pid, &status, 0));
    CHECK(WIFSIGNALED(status));
    CHECK_INT(sigs[i], WTERMSIG(status));
  }

  test_case("a child killed by a signal this system has no number for");
  {
    int status = 0;
    pid_t pid = _fork();
    if (pid == 0) {
      // $$ is the shell itself. Linux ends a process on signal 40 by default, and the parent must
      // see that death as a SIGKILL and not as a normal exit.
      _execl("/bin/sh", "sh", "-c", "kill -40 $$", (char *)0);
      _exit(99);
    }
    CHECK_INT(pid, _waitpid(pid, &status, 0));
    CHECK(!WIFEXITED(status));
    CHECK(WIFSIGNALED(status));
    CHECK_INT(SIGKILL, WTERMSIG(status));
  }

  test_case("SIGCHLD information for a killed child");
  {
    struct sigaction sa, old;
    pid_t pid;
    count = 0;
    sa.sa_sigaction = with_info;
    sa.sa_flags = SA_SIGINFO;
    _sigemptyset(&sa.sa_mask);
    _sigaction(SIGCHLD, &sa, &old);
    pid = _fork();
    if (pid == 0) {
      sigset_t none;
      _sigemptyset(&none);
      for (;;) _sigsuspend(&none);
    }
    {
      sigset_t chld, none;
      _sigemptyset(&chld);
      _sigemptyset(&none);
      _sigaddset(&chld, SIGCHLD);
      // SIGCHLD is blocked before the child is killed, so it cannot slip in between the test of
      // count and the sigsuspend, which would then sleep for good. The empty mask lets it in only
      // during the wait.
      _sigprocmask(SIG_BLOCK, &chld, 0);
      _kill(pid, SIGUSR2);
      while (count == 0) _sigsuspend(&none);
      _sigprocmask(SIG_UNBLOCK, &chld, 0);
    }
    CHECK_INT(SIGCHLD, last_info.si_signo);
    CHECK_INT(pid, last_info.si_pid);
    CHECK_INT(2, last_info.si_code); /* killed */
    CHECK_INT(SIGUSR2, last_info.si_status);
    _waitpid(pid, 0, 0);
    _sigaction(SIGCHLD, &old, 0);
  }

  test_case("a stopped child");
  {
    int status = 0;
    pid_t pid = _fork();
    if (pid == 0) {
      sigset_t none;
      _sigemptyset(&none);
      for (;;) _sigsuspend(&none);
    }
    _kill(pid, SIGSTOP);
    // WUNTRACED makes waitpid report a stop; without it the call would go on waiting for the child
    // to end.
    CHECK_INT(pid, _waitpid(pid, &status, WUNTRACED));
    CHECK(WIFSTOPPED(status));
    CHECK_INT(SIGSTOP, WSTOPSIG(status));
    // SIGKILL ends a stopped child too, and the wait after it leaves no zombie behind.
    _kill(pid, SIGKILL);
    _waitpid(pid, &status, 0);
  }

  test_case("dispositions that cannot be set");
  {
    static const struct {
      const char *name;
      int sig;
      void (*handler)(int);
    } cases[] = {
        {"SIGKILL", SIGKILL, counting},
        {"SIGSTOP", SIGSTOP, SIG_IGN},
        {"signal 0", 0, counting},
        {"signal 32", 32, counting},
        {"SIG_HOLD through signal", SIGUSR1, SIG_HOLD},
    };
    unsigned k;
    // Every pair goes through both signal and sigaction, which must refuse it in the same way:
    // SIG_ERR or -1, with EINVAL.
    for (k = 0; k < sizeof cases / sizeof cases[0]; k++) {
      struct sigaction sa;
      test_case(cases[k].name);
      errno = 0;
      CHECK(signal(cases[k].sig, cases[k].handler) == SIG_ERR);
      CHECK_INT(EINVAL, errno);
      sa.sa_handler = cases[k].handler;
      sa.sa_flags = 0;
      _sigemptyset(&sa.sa_mask);
      errno = 0;
      CHECK_INT(-1, _sigaction(cases[k].sig, &sa, 0));
      CHECK_INT(EINVAL, errno);
    }
  }
}

int main(void) {
  one_shot();
  stays_installed();
  mapped_numbers();
  from_outside();
  masks();
  killed_child();
  return test_end();
}
