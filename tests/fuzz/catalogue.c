// build-flags: -fno-builtin
/* Seeds and findings of the catalogue fuzz target. */
#define FUZZ_TARGET "catalogue"
#include "../../fuzz/targets/catalogue.c"
#include "replay.h"
