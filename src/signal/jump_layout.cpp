// The jump buffer that setjmp.S fills: six 32-bit words.
#include <setjmp.h>

static_assert(sizeof(jmp_buf) == 6 * 4);
static_assert(sizeof(int) == 4);
