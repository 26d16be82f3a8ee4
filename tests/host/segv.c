/* SIGSEGV beside the emulated gate: a handler that the program installs
   runs for real faults (a bad store, a jump to an unmapped address, a raised
   signal), with this system's signal number; without one the fault kills
   the process with SIGSEGV. Each case runs in a child. */
// memcheck: skip (faults on purpose)
#include "harness.h"
#include <signal.h>
#include <sys/systeminfo.h>
#include <sys/wait.h>
#include <unistd.h>

static volatile int *volatile nowhere = (int *)16;

static void bad_store(void) { *nowhere = 1; }
static void bad_jump(void) { ((void (*)(void))16)(); }
static void raised(void) { _kill(_getpid(), SIGSEGV); }

static void on_segv(int sig) { _exit(sig == SIGSEGV ? 40 : 41); }

static void on_segv_info(int sig, siginfo_t *info, void *context) {
  _exit(sig == SIGSEGV && info->si_signo == SIGSEGV &&
                info->si_addr == (void *)16
            ? 42
            : 43);
}

enum { none, with_signal, with_sigaction, with_sigset };

static int run(void (*fault)(void), int install) {
  int status = 0;
  pid_t pid = _fork();
  if (pid == 0) {
    struct sigaction sa;
    switch (install) {
      case with_signal: signal(SIGSEGV, on_segv); break;
      case with_sigset: _sigset(SIGSEGV, on_segv); break;
      case with_sigaction:
        _sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_SIGINFO;
        sa.sa_sigaction = on_segv_info;
        _sigaction(SIGSEGV, &sa, 0);
        break;
    }
    fault();
    _exit(50);
  }
  _waitpid(pid, &status, 0);
  return status;
}

int main(void) {
  static const struct {
    const char *name;
    void (*fault)(void);
    int install;
    int exit_status; /* -1: killed by SIGSEGV */
  } cases[] = {
      {"store, signal", bad_store, with_signal, 40},
      {"store, sigset", bad_store, with_sigset, 40},
      {"store, sigaction with info", bad_store, with_sigaction, 42},
      {"jump, signal", bad_jump, with_signal, 40},
      {"jump, sigaction with info", bad_jump, with_sigaction, 42},
      {"raised, signal", raised, with_signal, 40},
      {"store, no handler", bad_store, none, -1},
      {"jump, no handler", bad_jump, none, -1},
      {"raised, no handler", raised, none, -1},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    int status;
    test_case(cases[i].name);
    status = run(cases[i].fault, cases[i].install);
    if (cases[i].exit_status < 0) {
      CHECK(WIFSIGNALED(status));
      CHECK_INT(SIGSEGV, WTERMSIG(status));
    } else {
      CHECK(WIFEXITED(status));
      CHECK_INT(cases[i].exit_status, WEXITSTATUS(status));
    }
  }

  test_case("the gate still works after the program installed a handler");
  {
    char buf[16];
    signal(SIGSEGV, on_segv);
    CHECK_INT(6, _abi_sysinfo(1, buf, sizeof buf));
    CHECK(signal(SIGSEGV, SIG_DFL) == on_segv);
  }
  return test_end();
}
