// The outcome of a step of the level conversions: success or the error
// number that the public function stores in errno.
#pragma once

#include <errno.h>

namespace amber::security {

enum class Outcome : int {
  ok = 0,
  invalid = EINVAL,  // bad text or name, no such level, a corrupt record
  denied = EACCES,   // a level file could not be opened
  no_space = ENOSPC, // the caller's buffer is too small
};

}  // namespace amber::security
