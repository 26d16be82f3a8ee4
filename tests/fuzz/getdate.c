// build-flags: -fno-builtin
/* Seeds and findings of the getdate fuzz target. */
#define FUZZ_TARGET "getdate"
#include "../../fuzz/targets/getdate.c"
#include "replay.h"
