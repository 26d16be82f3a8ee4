// build-flags: -fno-builtin
/* Seeds and findings of the scanf fuzz target. */
#define FUZZ_TARGET "scanf"
#include "../../fuzz/targets/scanf.c"
#include "replay.h"
