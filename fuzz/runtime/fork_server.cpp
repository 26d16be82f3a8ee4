// AFL's fork server: the fuzzer starts the program once; the program then
// forks a child per input on request. Control arrives on descriptor 198 and
// status leaves on 199, four bytes at a time: a hello, then for every run
// the child's process number and its wait status.
#include "fuzz/runtime/coverage.h"
#include "fuzz/runtime/linux.h"
#include "fuzz/runtime/runtime.h"

namespace fz {
namespace {

constexpr int control_fd = 198;
constexpr int status_fd = control_fd + 1;

bool write_word(amber::u32 w) {
  return sys(call::write, status_fd, reinterpret_cast<long>(&w), 4) == 4;
}

bool read_word(amber::u32 &w) {
  return sys(call::read, control_fd, reinterpret_cast<long>(&w), 4) == 4;
}

[[noreturn]] void leave(int code) {
  for (;;) sys(call::exit, code);
}

}  // namespace
}  // namespace fz

extern "C" void amber_fuzz_start(void) {
  using namespace fz;
  if (!attach_map()) return;
  // A hello of zero asks for no options. A failed write means the program
  // runs under a tool without a fork server: it simply goes on.
  if (!write_word(0)) return;
  for (;;) {
    amber::u32 killed;
    if (!read_word(killed)) leave(0);
    long child = sys(call::fork);
    if (failed(child)) leave(1);
    if (child == 0) {
      sys(call::close, control_fd);
      sys(call::close, status_fd);
      previous = 0;
      return;
    }
    if (!write_word(static_cast<amber::u32>(child))) leave(1);
    int status = 0;
    if (failed(sys(call::wait4, child, reinterpret_cast<long>(&status), 0, 0))) leave(1);
    if (!write_word(static_cast<amber::u32>(status))) leave(1);
  }
}
