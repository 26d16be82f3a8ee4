// build-flags: -fno-builtin
/* Counts that carry s + n past the top of the address space are legal
   wherever the routine stops first: memchr finds the first matching byte
   among the first n, and strncat, strncpy and memccpy, which measure their
   source with it, copy exactly the string. Strings are placed right before
   an inaccessible page and on the stack (which lies just below the top),
   ending near a page end so that the scans take their page-end paths. */
#include <string.h>

#include "harness.h"
#include "string/guard_page.h"

static const unsigned long counts[] = {1ul << 24, 0x7ffffffful, 0xfffffffful};
static const char *const count_names[] = {"2^24", "0x7FFFFFFF", "SIZE_MAX"};

/* Every string length up to 40 ending at `end` - 1 (end is a page end). */
static void check_at(char *end, const char *where) {
  unsigned len, k;
  char dst[128];
  for (len = 1; len <= 40; len++) {
    char *s = end - len;
    for (k = 0; k + 1 < len; k++) s[k] = (char)('a' + k % 26);
    s[len - 1] = 0;
    for (k = 0; k < sizeof counts / sizeof counts[0]; k++) {
      unsigned long n = counts[k];
      char label[64];
      strcpy(label, where);
      strcat(label, ", n = ");
      strcat(label, count_names[k]);
      test_case(label);
      CHECK(memchr(s, 0, n) == s + len - 1);
      if (len > 1) CHECK(memchr(s, 'a', n) == s);
      CHECK(memchr(s, '#', len) == 0);

      memset(dst, 'x', sizeof dst);
      strcpy(dst, "<");
      CHECK(strncat(dst, s, n) == dst);
      CHECK_INT(len, strlen(dst));
      CHECK_INT(0, memcmp(dst + 1, s, len));
      CHECK_INT('x', dst[len + 1]);

      if (n <= 0x7ffffffful) {
        memset(dst, 'x', sizeof dst);
        CHECK(memccpy(dst, s, 0, n) == dst + len);
        CHECK_INT(0, memcmp(dst, s, len));
        CHECK_INT('x', dst[len]);
      } else {
        /* The count is signed: one with the top bit set copies nothing. */
        memset(dst, 'x', sizeof dst);
        CHECK(memccpy(dst, s, 0, n) == 0);
        CHECK_INT('x', dst[0]);
      }
    }
  }
  test_case_name = 0;
}

int main(void) {
  char stack_area[3 * GUARD_PAGE_SIZE];
  char *guard = guard_end();
  char *page_end =
      (char *)(((unsigned long)stack_area + 2 * GUARD_PAGE_SIZE) & ~(GUARD_PAGE_SIZE - 1ul));
  if (!CHECK(guard != 0)) return test_end();
  check_at(guard, "before a guard page");
  check_at(page_end, "on the stack");

  /* strncpy pads to n, so its wrapping count is the one a buffer can hold:
     16 MiB from a string on the stack (which wraps there). */
  {
    static char big[(1ul << 24) + 16];
    char *s = page_end - 6;
    memcpy(s, "abcde", 6);
    test_case("strncpy 2^24 from the stack");
    big[1ul << 24] = 'x';
    CHECK(strncpy(big, s, 1ul << 24) == big);
    CHECK_INT(0, memcmp(big, "abcde\0\0", 7));
    CHECK_INT(0, big[(1ul << 24) - 1]);
    CHECK_INT('x', big[1ul << 24]);
  }
  return test_end();
}
