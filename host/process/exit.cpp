// The exit path: atexit handlers, then the library's stream clean-up, then
// the exit system call.
#include "kernel/syscall.h"
#include "support/export.h"
#include "trace/trace.h"

using namespace host;

// The library's clean-up of writing streams; absent when no library is
// loaded beside the host.
extern "C" void _cleanup() __attribute__((weak));

namespace host {
namespace {

constexpr int max_handlers = 64;  // ANSI C asks for at least 32
void (*handlers[max_handlers])();
int handler_count;

void run_handlers() {
  while (handler_count > 0) {
    void (*fn)() = handlers[--handler_count];
    fn();
  }
}

}  // namespace
}  // namespace host

extern "C" int atexit(void (*fn)()) {
  if (handler_count == max_handlers) return -1;
  handlers[handler_count++] = fn;
  return 0;
}

extern "C" [[noreturn]] void _exit(int status) {
  trace::begin(__func__, status);
  for (;;) call(nr::exit_group, status);
}

// The clean-up of exit without exiting: handlers, then streams.
extern "C" void _exithandle() {
  run_handlers();
  if (_cleanup) _cleanup();
}

extern "C" [[noreturn]] void exit(int status) {
  _exithandle();
  _exit(status);
}
