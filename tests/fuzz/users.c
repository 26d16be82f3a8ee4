// build-flags: -fno-builtin
/* Seeds and findings of the users fuzz target. */
#define FUZZ_TARGET "users"
#include "../../fuzz/targets/users.c"
#include "replay.h"
