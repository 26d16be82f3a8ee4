/* The gate and the guarded copies fault with SIGSEGV, so they must keep
   working while the program holds SIGSEGV (a full mask, sighold, or the
   mask of a running handler); the hold itself still shows in the masks and
   still delays a SIGSEGV sent to the process. Each case runs in a child,
   because the fault kills a process that gets it wrong. */
// memcheck: skip (enters the kernel gate, whose far call valgrind cannot run)
#include "harness.h"
#include <errno.h>
#include <signal.h>
#include <string.h>
#include <sys/systeminfo.h>
#include <sys/wait.h>
#include <unistd.h>

static int segv_count;

static void counting(int sig) {
  if (sig == SIGSEGV) segv_count++;
}

/* A gate call and a guarded copy both succeed: 0 when they do. */
static int gate_and_copy(void) {
  char buf[16];
  if (_abi_sysinfo(SI_ARCHITECTURE, buf, sizeof buf) != 5) return 1;
  if (strcmp(buf, "i386") != 0) return 2;
  errno = 0;
  if (_sigaction(SIGUSR1, NULL, (struct sigaction *)16) != -1) return 3;
  if (errno != EFAULT) return 4;
  return 0;
}

static int segv_in_mask(void) {
  sigset_t now;
  if (_sigprocmask(SIG_SETMASK, NULL, &now) != 0) return -1;
  return _sigismember(&now, SIGSEGV);
}

static int full_mask(void) {
  sigset_t all;
  int r;
  _sigfillset(&all);
  if (_sigprocmask(SIG_BLOCK, &all, NULL) != 0) return 10;
  if ((r = gate_and_copy()) != 0) return r;
  if (segv_in_mask() != 1) return 11;
  if (_sigprocmask(SIG_UNBLOCK, &all, NULL) != 0) return 12;
  if (segv_in_mask() != 0) return 13;
  return 0;
}

static int with_sighold(void) {
  int r;
  if (_sighold(SIGSEGV) != 0) return 10;
  if ((r = gate_and_copy()) != 0) return r;
  if (segv_in_mask() != 1) return 11;
  if (_sigrelse(SIGSEGV) != 0) return 12;
  return segv_in_mask() == 0 ? 0 : 13;
}

static int handler_result = -1;
static void gate_in_handler(int sig) {
  (void)sig;
  handler_result = gate_and_copy();
  if (handler_result == 0 && segv_in_mask() != 1) handler_result = 20;
}

/* A handler whose mask holds SIGSEGV may use the gate; the hold ends with
   the handler. */
static int in_handler(void) {
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = gate_in_handler;
  _sigemptyset(&sa.sa_mask);
  _sigaddset(&sa.sa_mask, SIGSEGV);
  if (_sigaction(SIGUSR1, &sa, NULL) != 0) return 10;
  _kill(_getpid(), SIGUSR1);
  if (handler_result != 0) return handler_result < 0 ? 11 : handler_result;
  return segv_in_mask() == 0 ? 0 : 12;
}

/* A SIGSEGV sent during the hold arrives when the hold ends, once. */
static int sent_while_held(void) {
  if (_sigset(SIGSEGV, counting) == SIG_ERR) return 10;
  if (_sighold(SIGSEGV) != 0) return 11;
  _kill(_getpid(), SIGSEGV);
  if (segv_count != 0) return 12;
  if (gate_and_copy() != 0) return 13;
  if (_sigrelse(SIGSEGV) != 0) return 14;
  return segv_count == 1 ? 0 : 15;
}

/* The same through sigsuspend, whose mask lets it through. */
static int sent_then_suspend(void) {
  sigset_t none;
  if (_sigset(SIGSEGV, counting) == SIG_ERR) return 10;
  if (_sighold(SIGSEGV) != 0) return 11;
  _kill(_getpid(), SIGSEGV);
  if (segv_count != 0) return 12;
  _sigemptyset(&none);
  errno = 0;
  if (_sigsuspend(&none) != -1 || errno != EINTR) return 13;
  if (segv_count != 1) return 14;
  return segv_in_mask() == 1 ? 0 : 15; /* the old mask is back */
}

/* A SIGSEGV kept back in the parent is not the child's. */
static int child_not_signalled(void) {
  int status = -1;
  pid_t pid;
  if (_sigset(SIGSEGV, counting) == SIG_ERR) return 10;
  if (_sighold(SIGSEGV) != 0) return 11;
  _kill(_getpid(), SIGSEGV);
  pid = _fork();
  if (pid == 0) {
    _sigrelse(SIGSEGV);
    _exit(segv_count == 0 ? 0 : 1);
  }
  if (pid < 0 || _waitpid(pid, &status, 0) != pid) return 12;
  if (status != 0) return 13;
  if (_sigrelse(SIGSEGV) != 0) return 14;
  return segv_count == 1 ? 0 : 15;
}

/* The new program starts with SIGSEGV held, as the mask says it is. */
static int hold_survives_exec(void) {
  static const char script[] =
      "case $(grep '^SigBlk' /proc/$$/status) in *[4567cdef][0-9a-f][0-9a-f]) exit 0;; "
      "esac; exit 1";
  if (_sighold(SIGSEGV) != 0) return 10;
  _execl("/bin/sh", "sh", "-c", script, (char *)0);
  return 11;
}

/* A failed exec leaves the hold as it was, kept by the host again. */
static int failed_exec_keeps_hold(void) {
  int r;
  if (_sighold(SIGSEGV) != 0) return 10;
  _execl("/nonexistent/program", "program", (char *)0);
  if ((r = gate_and_copy()) != 0) return r;
  return segv_in_mask() == 1 ? 0 : 11;
}

static void run(const char *name, int (*body)(void)) {
  int status = 0;
  pid_t pid = _fork();
  if (pid == 0) _exit(body());
  test_case(name);
  CHECK(pid > 0);
  CHECK_INT(pid, _waitpid(pid, &status, 0));
  CHECK_INT(0, status);
  test_case(NULL);
}

int main(void) {
  static const struct {
    const char *name;
    int (*body)(void);
  } cases[] = {
      {"full mask", full_mask},
      {"sighold", with_sighold},
      {"handler mask", in_handler},
      {"sent while held", sent_while_held},
      {"sigsuspend releases", sent_then_suspend},
      {"fork", child_not_signalled},
      {"exec", hold_survives_exec},
      {"failed exec", failed_exec_keeps_hold},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++)
    run(cases[i].name, cases[i].body);
  return test_end();
}
