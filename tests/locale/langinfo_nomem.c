/* nl_langinfo when its buffer cannot be allocated: an empty string for
   every item, on every call until an allocation succeeds. The library's
   plain malloc calls reach this program's malloc, which refuses until it is
   told to serve from a static area. */
// build-flags: -fno-builtin
#include "harness.h"
#include <langinfo.h>
#include <stddef.h>

static int serving;
static unsigned char area[4096] __attribute__((aligned(16)));
static size_t used;

void *malloc(size_t n) {
  void *p;
  if (!serving || n > sizeof area - used) return NULL;
  p = area + used;
  used += (n + 15) & ~(size_t)15;
  return p;
}
void free(void *p) { (void)p; }

int main(void) {
  static const nl_item items[] = {DAY_1, MON_2, RADIXCHAR, YESSTR, T_FMT, CRNCYSTR, AM_STR};
  unsigned i, round;
  for (round = 0; round < 2; round++)
    for (i = 0; i < sizeof items / sizeof items[0]; i++) {
      test_case("refused");
      CHECK_STR("", nl_langinfo(items[i]));
    }
  serving = 1;
  test_case("served");
  CHECK_STR("Sunday", nl_langinfo(DAY_1));
  CHECK_STR(".", nl_langinfo(RADIXCHAR));
  CHECK_STR("%H:%M:%S", nl_langinfo(T_FMT));
  return test_end();
}
