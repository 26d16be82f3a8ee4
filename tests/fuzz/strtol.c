// build-flags: -fno-builtin
/* Seeds and findings of the strtol fuzz target. */
#define FUZZ_TARGET "strtol"
#include "../../fuzz/targets/strtol.c"
#include "replay.h"
