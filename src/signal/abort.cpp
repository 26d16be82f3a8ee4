// abort and raise: signals to the own process.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

namespace {
int pass;  // how often abort found SIGABRT at its default action
}

// A handler the program installed stays installed and runs; otherwise the
// streams are flushed, once even if abort is entered again. If the signal
// does not end the process, _exit does.
extern "C" void abort(void) {
  void (*previous)(int) = signal(SIGABRT, SIG_DFL);
  if (previous != SIG_DFL)
    signal(SIGABRT, previous);
  else if (++pass == 1)
    _exithandle();
  _kill(_getpid(), SIGABRT);
  _exit(1);
}

extern "C" int raise(int sig) { return _kill(_getpid(), sig); }
