// abort and raise: signals to the own process.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

namespace {
int pass;  // how often abort found SIGABRT at its default action
}

// A handler the program installed stays installed, exactly as it was (its
// flags too, so one that takes the signal's information gets it), and runs;
// otherwise the streams are flushed, once even if abort is entered again.
// If the signal does not end the process, _exit does.
extern "C" void abort(void) {
  struct sigaction previous {};
  _sigaction(SIGABRT, nullptr, &previous);
  if (previous.sa_handler == SIG_DFL && ++pass == 1) _exithandle();
  _kill(_getpid(), SIGABRT);
  _exit(1);
}

extern "C" int raise(int sig) { return _kill(_getpid(), sig); }
