// build-flags: -fno-builtin
/* Seeds and findings of the fmtmsg fuzz target. */
#define FUZZ_TARGET "fmtmsg"
#include "../../fuzz/targets/fmtmsg.c"
#include "replay.h"
