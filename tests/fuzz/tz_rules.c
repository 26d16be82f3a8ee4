// build-flags: -fno-builtin
/* Seeds and findings of the tz_rules fuzz target. */
#define FUZZ_TARGET "tz_rules"
#include "../../fuzz/targets/tz_rules.c"
#include "replay.h"
