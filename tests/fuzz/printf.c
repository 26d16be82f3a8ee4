// build-flags: -fno-builtin
/* Seeds and findings of the printf fuzz target. */
#define FUZZ_TARGET "printf"
#include "../../fuzz/targets/printf.c"
#include "replay.h"
