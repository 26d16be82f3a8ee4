// build-flags: -fno-builtin
/* Seeds and findings of the zone_file fuzz target. */
#define FUZZ_TARGET "zone_file"
#include "../../fuzz/targets/zone_file.c"
#include "replay.h"
