/* The byte-exact forms of the scans and memcmp against plain byte loops,
   and the bytes they read: none past the terminator, the byte found or the
   first difference. Each stop is placed at the last byte before an
   inaccessible page with the count running far beyond it, so a read past
   the stop faults. */
// build-flags: -fno-builtin
// build-sources: exact_forms_shim.cpp
#include <string.h>

#include "string/block_checks.h"
#include "string/guard_page.h"

int ef_memcmp(const void *, const void *, size_type);
void *ef_memchr(const void *, int, size_type);
size_type ef_strlen(const char *);
char *ef_strchr(const char *, int);
int ef_strcmp(const char *, const char *);

static void *lib_memcpy(void *d, const void *s, size_type n) { return memcpy(d, s, n); }
static void *lib_memmove(void *d, const void *s, size_type n) { return memmove(d, s, n); }
static void *lib_memset(void *d, int c, size_type n) { return memset(d, c, n); }

int main(void) {
  /* The copies keep their processor form under valgrind: the library's. */
  static const struct block_ops exact = {"exact forms", lib_memcpy, lib_memmove,
                                         lib_memset,    ef_memcmp,  ef_memchr,
                                         ef_strlen,     ef_strchr,  ef_strcmp};
  static const char text[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  char other[sizeof text + 16];
  unsigned len, i;
  run_block_checks(&exact);
  if (!CHECK(guard_end() != 0)) return test_end();
  for (len = 1; len < sizeof text; len++) {
    char *s = guard_place(text, len); /* s[len - 1] is the last readable byte */
    for (i = 0; i < len; i++) other[i] = s[i];
    other[len] = 'A';
    other[len + 1] = 0;

    test_case("memchr stops at the byte found");
    CHECK(ef_memchr(s, s[len - 1], (size_type)-1) == s + len - 1);

    test_case("memcmp stops at the first difference");
    other[len - 1] = (char)(s[len - 1] + 1);
    CHECK_INT(-1, ef_memcmp(s, other, (size_type)-1));
    CHECK_INT(1, ef_memcmp(other, s, (size_type)-1));
    other[len - 1] = s[len - 1];

    test_case("string scans stop at the terminator");
    s[len - 1] = 0;
    other[len - 1] = 0;
    CHECK_INT(len - 1, ef_strlen(s));
    CHECK(ef_strchr(s, '#') == 0);
    CHECK(ef_strchr(s, 0) == s + len - 1);
    CHECK_INT(0, ef_strcmp(s, other));
    other[len - 1] = 'A';
    CHECK_INT(-1, ef_strcmp(s, other));
    CHECK_INT(1, ef_strcmp(other, s));
  }
  return test_end();
}
