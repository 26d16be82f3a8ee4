// The gate and the guarded copy need the SIGSEGV dispatcher from the start,
// before any program code runs: an initialiser of the host installs it, and
// gives the signals this system ignores by default their kernel action.
#include "signal/state.h"

namespace host::gate {
namespace {

__attribute__((constructor)) void install_gate() {
  sig::install_segv_dispatcher();
  sig::ignore_by_default();
}

}  // namespace
}  // namespace host::gate
