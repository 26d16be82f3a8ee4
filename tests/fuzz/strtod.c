// build-flags: -fno-builtin
/* Seeds and findings of the strtod fuzz target. */
#define FUZZ_TARGET "strtod"
#include "../../fuzz/targets/strtod.c"
#include "replay.h"
