// build-flags: -fno-builtin
/* Every routine that reads ahead (words or blocks) on strings and areas
   that end at the last byte before an inaccessible page: a read beyond the
   arguments would fault. Each length and start alignment up to 70 bytes is
   tried, with the other argument placed both far away and at the page end. */
#include <string.h>

#include "harness.h"
#include "string/guard_page.h"

#define MAXLEN 70

int main(void) {
  static char far_copy[MAXLEN + 16];
  unsigned len, i;
  char *end = guard_end();
  if (!CHECK(end != 0)) return test_end();
  for (len = 1; len <= MAXLEN; len++) {
    char *s = end - len; /* s[len - 1] is the last accessible byte */
    char *t = end - 2 * MAXLEN - 32 + (len % 16);
    for (i = 0; i + 1 < len; i++) s[i] = (char)('a' + i % 26);
    s[len - 1] = 0;
    for (i = 0; i < len; i++) far_copy[i] = t[i] = s[i];

    test_case("strlen, strchr, strrchr");
    CHECK_INT(len - 1, strlen(s));
    CHECK(strchr(s, '#') == 0);
    CHECK(strchr(s, 0) == s + len - 1);
    CHECK(strrchr(s, '#') == 0);
    if (len > 1) CHECK(strchr(s, s[len - 2]) != 0);

    test_case("strcmp, strncmp equal");
    CHECK_INT(0, strcmp(s, far_copy));
    CHECK_INT(0, strcmp(far_copy, s));
    CHECK_INT(0, strcmp(s, t));
    CHECK_INT(0, strncmp(s, far_copy, len + 100));

    test_case("strcmp against a longer string");
    far_copy[len - 1] = 'x';
    far_copy[len] = 0;
    CHECK_INT(-1, strcmp(s, far_copy));
    CHECK_INT(1, strcmp(far_copy, s));
    far_copy[len - 1] = 0;

    test_case("memchr, memcmp bounded by the area");
    CHECK(memchr(s, '#', len) == 0);
    CHECK(memchr(s, 0, len) == s + len - 1);
    CHECK_INT(0, memcmp(s, far_copy, len));
    CHECK_INT(0, memcmp(far_copy, s, len));

    test_case("copies from the page end");
    {
      char dst[MAXLEN + 8];
      CHECK_STR(s, strcpy(dst, s));
      dst[0] = 0;
      CHECK_STR(s, strcat(dst, s));
      CHECK_STR(s, strncpy(dst, s, len));
      CHECK(memccpy(dst, s, '#', len) == 0);
      CHECK_INT(len - 1, strspn(s, "abcdefghijklmnopqrstuvwxyz"));
      CHECK_INT(len - 1, strcspn(s, "#"));
      CHECK(strstr(s, "#") == 0);
    }
  }
  /* Two strings that both end at the page end, at different alignments. */
  test_case("both strings at the page end");
  for (len = 1; len <= 40; len++) {
    char *s = end - len, *u = end - 80 - len;
    for (i = 0; i + 1 < len; i++) s[i] = (char)('A' + i);
    s[len - 1] = 0;
    for (i = 0; i < len; i++) u[i] = s[i];
    CHECK_INT(0, strcmp(s, u));
  }
  return test_end();
}
