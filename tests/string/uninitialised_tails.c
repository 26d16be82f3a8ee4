/* The scans, comparisons and copies on heap blocks whose bytes past the
   string, the byte sought or the first difference were never written. The
   results are checked everywhere; under memcheck (AMBER_MEMCHECK=1) a form
   that reads and branches on those bytes is reported as an error and fails
   the test. A fresh stream buffer is the everyday case: fgets scans it for
   the newline. */
// build-flags: -fno-builtin
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "harness.h"

#define MAX 80

/* A block of size n with "abc..." in its first len bytes, then a zero, and
   the rest never written. */
static char *partly_written(unsigned n, unsigned len) {
  char *p = malloc(n);
  unsigned i;
  for (i = 0; i < len; i++) p[i] = (char)('a' + i % 26);
  p[len] = 0;
  return p;
}

int main(void) {
  unsigned n, len;
  for (n = 2; n <= MAX; n++) {
    for (len = 0; len < n; len += 1 + len / 8) {
      char *a = partly_written(n, len), *b = partly_written(n, len);
      char *copy = malloc(n);
      test_case("strlen, strchr, strrchr");
      CHECK_INT(len, strlen(a));
      CHECK(strchr(a, '#') == 0);
      CHECK(strchr(a, 0) == a + len);
      CHECK(strrchr(a, '#') == 0);
      test_case("strcmp, strncmp");
      CHECK_INT(0, strcmp(a, b));
      CHECK_INT(0, strncmp(a, b, n + 100));
      if (len > 0) {
        b[len - 1] = '~';
        CHECK_INT(-1, strcmp(a, b));
        CHECK_INT(-1, memcmp(a, b, n)); /* the difference comes first */
        CHECK(memchr(b, '~', n) == b + len - 1);
      }
      test_case("copies");
      CHECK(strcpy(copy, a) == copy);
      CHECK_STR(a, copy);
      CHECK_INT(len, strlen(strncpy(copy, a, n)));
      CHECK(memchr(a, 0, n) == a + len);
      CHECK(memccpy(copy, a, 0, n) == copy + len + 1);
      free(a);
      free(b);
      free(copy);
    }
  }
  {
    FILE *f = fopen("lines", "w+");
    char line[MAX];
    test_case("fgets on a fresh stream buffer");
    if (CHECK(f != NULL)) {
      CHECK(fputs("first line\nsecond\n", f) >= 0);
      CHECK_INT(0, fclose(f));
      f = fopen("lines", "r");
      CHECK(fgets(line, sizeof line, f) == line);
      CHECK_STR("first line\n", line);
      CHECK(fgets(line, sizeof line, f) == line);
      CHECK_STR("second\n", line);
      CHECK(fgets(line, sizeof line, f) == NULL);
      CHECK_INT(0, fclose(f));
    }
  }
  return test_end();
}
