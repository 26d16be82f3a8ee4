// build-flags: -fno-builtin
/* Widths, precisions and argument numbers too large for an int fail the
   call with EOVERFLOW instead of wrapping, after the output before them;
   the format is never read beyond its end. */
#include "harness.h"
#include <errno.h>
#include <stdio.h>
#include <string.h>

static char out[256];

/* Two pages, the second made inaccessible, straight from the kernel: the
   old i386 mmap call takes its six arguments in memory. */
static char *guarded_page(void) {
  unsigned long args[6] = {0, 8192, 3 /* read, write */,
                           0x22 /* private, anonymous */, (unsigned long)-1, 0};
  long page, r;
  __asm__ volatile("int $0x80" : "=a"(page) : "a"(90), "b"(args) : "memory");
  if (page < 0 && page > -4096) return 0;
  __asm__ volatile("int $0x80" : "=a"(r)
                   : "a"(125), "b"(page + 4096), "c"(4096), "d"(0)
                   : "memory");
  return r == 0 ? (char *)page : 0;
}

struct bad_case {
  const char *format;
  const char *before;  /* what was stored before the directive */
};

static const struct bad_case bad_cases[] = {
  {"%99999999999d", ""},
  {"ab%2147483648d", "ab"},
  {"%.99999999999d", ""},
  {"%99999999999$d", ""},
  {"x%1$.4294967296d", "x"},
};

int main(void) {
  unsigned i;
  for (i = 0; i < sizeof bad_cases / sizeof bad_cases[0]; i++) {
    unsigned len = test_len(bad_cases[i].before);
    test_case(bad_cases[i].format);
    memset(out, 0x7f, sizeof out);
    errno = 0;
    CHECK_INT(-1, sprintf(out, bad_cases[i].format, 5));
    CHECK_INT(EOVERFLOW, errno);
    CHECK_MEM(bad_cases[i].before, len, out, len);
    CHECK_INT(0, out[len]);
  }
  test_case("largest width");
  memset(out, 0x7f, sizeof out);
  CHECK_INT(-1, sprintf(out, "%*d", -2147483647 - 1, 5));
  CHECK_INT(EOVERFLOW, errno);

  /* A format that ends inside a directive at the very end of a page: the
     byte after it is unmapped, so a read beyond the zero would fault. */
  {
    char *page = guarded_page();
    static const char *tails[] = {"%", "%5", "%-", "%.", "%1$", "%*", "%l",
                                  "%2$*"};
    unsigned t;
    CHECK(page != 0);
    if (page) {
      for (t = 0; t < sizeof tails / sizeof tails[0]; t++) {
        unsigned n = test_len(tails[t]);
        char *f = page + 4096 - n - 3;
        test_case(tails[t]);
        memcpy(f, "ab", 2);
        memcpy(f + 2, tails[t], n + 1);
        memset(out, 0x7f, sizeof out);
        CHECK_INT(2, sprintf(out, f, 1, 2));
        CHECK_MEM("ab", 2, out, 2);
        CHECK_INT(0, out[2]);
      }
    }
  }
  /* A precision bounds the bytes looked at: a string without a zero that
     ends where the page does. */
  {
    char *page = guarded_page();
    if (page) {
      memcpy(page + 4093, "xyz", 3);
      test_case("precision at the end of a page");
      memset(out, 0x7f, sizeof out);
      CHECK_INT(4, sprintf(out, "%.3s|", page + 4093));
      CHECK_MEM("xyz|", 5, out, 5);
    }
  }

  /* Every byte that cannot continue a directive abandons it: nothing is
     output for the '%' and the text resumes at that byte. */
  {
    static const char directive_bytes[] = "+- #.0123456789*$lhLdiuoxXpcCsSn%eEfgG";
    int c;
    for (c = 1; c < 256; c++) {
      char format[5] = {'a', '%', (char)c, 'b', 0};
      char expected[4] = {'a', (char)c, 'b', 0};
      if (memchr(directive_bytes, c, sizeof directive_bytes - 1)) continue;
      test_case(format);
      memset(out, 0x7f, sizeof out);
      CHECK_INT(3, sprintf(out, format, 1, 2));
      CHECK_MEM(expected, 4, out, 4);
    }
  }
  return test_end();
}
