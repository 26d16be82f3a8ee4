// build-flags: -fno-builtin
/* The word-and-tail forms (used without SSE2) against plain byte loops, and
   their reads at a page end. */
// build-sources: word_forms_shim.cpp
#include "string/block_checks.h"
#include "string/guard_page.h"

void *wf_memcpy(void *, const void *, size_type);
void *wf_memmove(void *, const void *, size_type);
void *wf_memset(void *, int, size_type);
int wf_memcmp(const void *, const void *, size_type);
void *wf_memchr(const void *, int, size_type);
size_type wf_strlen(const char *);
char *wf_strchr(const char *, int);
int wf_strcmp(const char *, const char *);

int main(void) {
  static const struct block_ops word = {"word forms", wf_memcpy, wf_memmove,
                                        wf_memset,    wf_memcmp, wf_memchr,
                                        wf_strlen,    wf_strchr, wf_strcmp};
  static const char text[] = "abcdefghijklmnopqrstu";
  unsigned len;
  run_block_checks(&word);
  /* Strings ending at the last byte before an inaccessible page. */
  CHECK(guard_end() != 0);
  for (len = 1; len < sizeof text; len++) {
    char *s = guard_place(text + sizeof text - 1 - len, len);
    char other[32];
    unsigned i;
    s[len - 1] = 0;
    for (i = 0; i < len; i++) other[i] = s[i];
    test_case("guard page");
    CHECK_INT(len - 1, wf_strlen(s));
    CHECK(wf_strchr(s, 'z') == 0);
    CHECK_INT(0, wf_strcmp(s, other));
    CHECK_INT(0, wf_strcmp(other, s));
  }
  return test_end();
}
