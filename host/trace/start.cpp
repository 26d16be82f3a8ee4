// Turning the trace on at start-up. The file is the value of AMBER_TRACE,
// read through the host's settings (so a program in secure-execution mode
// is never traced), taken as the path it is (not through the system root),
// opened for appending and moved to a descriptor above the ones programs
// count on, closed on exec: a program it starts opens it again from its own
// environment.
#include "kernel/syscall.h"
#include "settings/settings.h"
#include "trace/state.h"
#include "trace/trace.h"

namespace host::trace {

bool on = false;

namespace {

int trace_fd = -1;

// Linux's numbers: the trace opens its file below the translation layer.
constexpr int lx_wronly = 01, lx_creat = 0100, lx_append = 02000, lx_cloexec = 02000000;
constexpr int lx_dupfd_cloexec = 1030;
constexpr int first_descriptor = 100;

// After the settings (101) and the kernel entry (101) are ready.
__attribute__((constructor(102))) void start_trace() {
  const char* file = settings::get("AMBER_TRACE");
  if (!file || !*file) return;
  i32 fd = call(nr::open, file, lx_wronly | lx_creat | lx_append | lx_cloexec, 0644);
  if (failed(fd)) return;
  i32 high = call(nr::fcntl64, fd, lx_dupfd_cloexec, first_descriptor);
  if (!failed(high)) {
    call(nr::close, fd);
    fd = high;
  }
  trace_fd = fd;
  on = true;
}

}  // namespace

int state::descriptor() { return trace_fd; }

}  // namespace host::trace
