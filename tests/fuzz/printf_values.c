// build-flags: -fno-builtin
/* Seeds and findings of the printf_values fuzz target. */
#define FUZZ_TARGET "printf_values"
#include "../../fuzz/targets/printf_values.c"
#include "replay.h"
