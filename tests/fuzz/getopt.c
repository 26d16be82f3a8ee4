// build-flags: -fno-builtin
/* Seeds and findings of the getopt fuzz target. */
#define FUZZ_TARGET "getopt"
#include "../../fuzz/targets/getopt.c"
#include "replay.h"
