// build-flags: -fno-builtin
/* Seeds and findings of the locale fuzz target. */
#define FUZZ_TARGET "locale"
#include "../../fuzz/targets/locale.c"
#include "replay.h"
