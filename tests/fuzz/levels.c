// build-flags: -fno-builtin
/* Seeds and findings of the levels fuzz target. */
#define FUZZ_TARGET "levels"
#include "../../fuzz/targets/levels.c"
#include "replay.h"
