// build-flags: -fno-builtin
/* strdup copies through the allocator hook and reports its failure. */
#include <stdlib.h>
#include <string.h>

#include "harness.h"

// Swaps the _libc_malloc pointer for functions that record each request or refuse it, and checks
// what strdup and _strdup ask for and return. The original pointer must be saved first, because
// counting forwards to it.
static int calls;
static size_t last_size;
static void *(*real_malloc)(size_t);

static void *counting(size_t n) {
  calls++;
  last_size = n;
  return real_malloc(n);
}
static void *failing(size_t n) {
  calls++;
  return 0;
}

int main(void) {
  static const char text[] = "a string to copy";
  char *copy;
  real_malloc = _libc_malloc;

  test_case("copy through _libc_malloc");
  _libc_malloc = counting;
  copy = strdup(text);
  CHECK(copy != 0 && copy != text);
  CHECK_STR(text, copy);
  CHECK_INT(1, calls);
  // 16 characters and the terminator make 17 bytes.
  CHECK_INT(sizeof text, last_size);
  free(copy);
  copy = _strdup("");
  CHECK_STR("", copy);
  CHECK_INT(1, last_size);
  free(copy);

  test_case("allocation failure");
  _libc_malloc = failing;
  CHECK(strdup(text) == 0);
  _libc_malloc = real_malloc;
  return test_end();
}
