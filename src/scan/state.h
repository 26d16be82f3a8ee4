// The scan engine's state, shared by every call and reset at the start of
// each: the characters consumed so far (for %n) and whether end of input has
// been met. The engine is not reentrant because of it.
#pragma once

namespace scan {

extern int chcount __attribute__((visibility("hidden")));
extern bool flag_eof __attribute__((visibility("hidden")));

}  // namespace scan
