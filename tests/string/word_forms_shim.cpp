// The word-and-tail forms, built into the test program on their own so that
// they are checked on processors that would select the SSE2 forms.
#pragma GCC optimize("no-tree-loop-distribute-patterns")

#include "../../src/string/word_forms.h"

namespace w = amber::word;

extern "C" {
void* wf_memcpy(void* d, const void* s, w::size n) { return w::memcpy(d, s, n); }
void* wf_memmove(void* d, const void* s, w::size n) { return w::memmove(d, s, n); }
void* wf_memset(void* d, int c, w::size n) { return w::memset(d, c, n); }
int wf_memcmp(const void* a, const void* b, w::size n) { return w::memcmp(a, b, n); }
void* wf_memchr(const void* s, int c, w::size n) { return w::memchr(s, c, n); }
w::size wf_strlen(const char* s) { return w::strlen(s); }
char* wf_strchr(const char* s, int c) { return w::strchr(s, c); }
int wf_strcmp(const char* a, const char* b) { return w::strcmp(a, b); }
}
