// The trace's one piece of state besides the flag: the descriptor lines go
// to, opened at start-up.
#pragma once

namespace host::trace::state {

int descriptor() __attribute__((visibility("hidden")));

}  // namespace host::trace::state
