// The replaceable allocator entries the library calls through. A program
// may point them elsewhere; they start at the host's allocator.
#include <stdlib.h>

extern "C" {
void* (*_libc_malloc)(size_t) = malloc;
void* (*_libc_calloc)(size_t, size_t) = calloc;
void* (*_libc_realloc)(void*, size_t) = realloc;
void (*_libc_free)(void*) = free;
}
