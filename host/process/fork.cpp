// Process creation.
#include <unistd.h>

#include "kernel/syscall.h"
#include "support/export.h"

using namespace host;

extern "C" pid_t _fork() { return result(call(nr::fork)); }
AMBER_WEAK_ALIAS(_fork, fork);
