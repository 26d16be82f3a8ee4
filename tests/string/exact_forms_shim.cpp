// The byte-exact forms (bound under valgrind), built into the test program
// on their own so that they are checked outside valgrind too.
#pragma GCC optimize("no-tree-loop-distribute-patterns")

#include "../../src/string/exact_forms.h"

namespace e = amber::exact;

extern "C" {
int ef_memcmp(const void* a, const void* b, e::size n) { return e::memcmp(a, b, n); }
void* ef_memchr(const void* s, int c, e::size n) { return e::memchr(s, c, n); }
e::size ef_strlen(const char* s) { return e::strlen(s); }
char* ef_strchr(const char* s, int c) { return e::strchr(s, c); }
int ef_strcmp(const char* a, const char* b) { return e::strcmp(a, b); }
}
