// build-flags: -fno-builtin -Wno-stringop-truncation
/* Results of the string and memory routines, case by case, including the
   edges of their definitions: exact -1/0/+1 comparisons of unsigned bytes,
   counts, terminators and the bytes left alone. */
#include <string.h>

#include "harness.h"

// Runs the string and memory routines on small fixed inputs and compares their results and the
// bytes they leave behind with literals. Comparisons, swab and most searches are driven by tables
// whose rows hold the input and the expected results; copies are single steps on one buffer,
// mostly refilled with 'x' first so that a byte written by mistake shows up. The four groups share
// no state, and main runs them in turn before it returns the value of test_end.
struct compare_case {
  const char *name;
  const char *a, *b;
  size_t n;
  // Expected from memcmp, strcmp and strncmp in that order; strcmp takes no count, so its result
  // can differ from the other two.
  int mem, str, strn;
};

// Results are exact, not just signs: 'a' and 'z' are 25 apart but must give -1. Bytes compare as
// unsigned, so 0x80 is above 0x01. For "abc\0x" and "abc\0y" with n = 5, memcmp goes on to x < y
// and gives -1, while the string forms stop at the zero and give 0.
static const struct compare_case compares[] = {
    {"equal", "abcd", "abcd", 5, 0, 0, 0},
    {"high byte is greater", "\x80", "\x01", 1, 1, 1, 1},
    {"low byte is smaller", "\x01", "\x80", 1, -1, -1, -1},
    {"far difference gives one", "a", "z", 1, -1, -1, -1},
    {"difference in fourth byte", "abcX", "abcY", 4, -1, -1, -1},
    {"difference after the word", "abcdefgh", "abcdefgi", 8, -1, -1, -1},
    {"equal word holding the end", "abc\0x", "abc\0y", 5, -1, 0, 0},
    {"prefix", "ab", "abc", 3, -1, -1, -1},
    {"count stops before the difference", "abcx", "abcy", 3, 0, -1, 0},
    {"count zero", "a", "b", 0, 0, -1, 0},
};

static void test_compares(void) {
  unsigned i;
  for (i = 0; i < sizeof compares / sizeof compares[0]; i++) {
    const struct compare_case *c = &compares[i];
    test_case(c->name);
    CHECK_INT(c->mem, memcmp(c->a, c->b, c->n));
    CHECK_INT(c->str, strcmp(c->a, c->b));
    CHECK_INT(c->strn, strncmp(c->a, c->b, c->n));
  }
  test_case("same pointer");
  {
    static const char s[] = "same";
    CHECK_INT(0, memcmp(s, s, 1000)); /* equal pointers are not read */
    CHECK_INT(0, strcmp(s, s));
    CHECK_INT(0, strncmp(s, s, 1000));
  }
  test_case(0);
}

static void test_copies(void) {
  char buf[16];
  test_case("strncpy pads with zeros");
  memset(buf, 'x', sizeof buf);
  CHECK(strncpy(buf, "ab", 5) == buf);
  // Two characters and three zeros use up the count of 5; the x at index 5 must survive.
  CHECK_MEM("ab\0\0\0x", 6, buf, 6);
  test_case("strncpy does not terminate a long source");
  memset(buf, 'x', sizeof buf);
  strncpy(buf, "abcdef", 3);
  CHECK_MEM("abcx", 4, buf, 4);
  test_case("strncat appends at most n bytes and a zero");
  memset(buf, 'x', sizeof buf);
  strcpy(buf, "abc");
  CHECK(strncat(buf, "abc", 2) == buf);
  CHECK_MEM("abcab\0x", 7, buf, 7);
  strncat(buf, "zz", 0);
  CHECK_MEM("abcab\0x", 7, buf, 7);
  strncat(buf, "q", 10);
  CHECK_MEM("abcabq\0", 7, buf, 7);
  test_case("strcpy and strcat");
  memset(buf, 'x', sizeof buf);
  CHECK(strcpy(buf, "hi") == buf);
  CHECK_MEM("hi\0x", 4, buf, 4);
  CHECK(strcat(buf, " there") == buf);
  CHECK_STR("hi there", buf);
  test_case("memccpy stops after the byte");
  memset(buf, 'x', sizeof buf);
  CHECK(memccpy(buf, "abc", 'b', 3) == buf + 2);
  CHECK_MEM("abx", 3, buf, 3);
  CHECK(memccpy(buf, "abc", 'z', 3) == 0);
  CHECK_MEM("abcx", 4, buf, 4);
  // The byte sought is cut to eight bits: 0x162 becomes 0x62, which is 'b'.
  CHECK(memccpy(buf, "abc", 'b' | 0x100, 3) == buf + 2);
  test_case("memccpy with a count of zero or the top bit set");
  memset(buf, 'x', sizeof buf);
  CHECK(memccpy(buf, "abc", 'a', 0) == 0);
  // With a 32-bit size_t this count is negative when read as signed, and nothing may be copied.
  CHECK(memccpy(buf, "abc", 'a', (size_t)1 << 31) == 0);
  CHECK_MEM("xxx", 3, buf, 3);
  test_case("memmove one byte up and down");
  strcpy(buf, "abcdefgh");
  // Source and destination overlap in both moves: a plain ascending byte loop would spread the
  // first a upwards here, and a descending one would spread the last g downwards in the move back.
  CHECK(memmove(buf + 1, buf, 7) == buf + 1);
  CHECK_MEM("aabcdefg", 8, buf, 8);
  CHECK(memmove(buf, buf + 1, 7) == buf);
  CHECK_MEM("abcdefgg", 8, buf, 8);
  memmove(buf, buf + 3, 0);
  CHECK_MEM("abcdefgg", 8, buf, 8);
  test_case("memset at 20 and 21 bytes");
  {
    char a[24], b[24];
    memset(a, 0, sizeof a);
    memset(b, 0, sizeof b);
    memset(a, 0x1a5, 20);
    memset(b, 0x1a5, 21);
    // The value 0x1a5 is cut to 0xa5. In a the 21st byte must still be zero; in b it is set too.
    CHECK_MEM("\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\0", 21, a, 21);
    CHECK_MEM(a, 20, b, 20);
    CHECK_INT(0xa5, (unsigned char)b[20]);
  }
  test_case(0);
}

struct swab_case {
  int n;
  const char *expect; /* 6 bytes of the destination afterwards */
};

static void test_swab(void) {
  static const struct swab_case cases[] = {
      {6, "badcfe"}, {5, "badc.."}, {2, "ba...."}, {1, "......"}, {0, "......"}, {-4, "......"},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char to[7] = "......";
    test_case(cases[i].expect);
    swab("abcdef", to, cases[i].n);
    CHECK_MEM(cases[i].expect, 6, to, 6);
  }
  test_case("swab of many pairs");
  {
    char from[40], to[40];
    for (i = 0; i < 40; i++) from[i] = (char)i;
    // 39 is odd, so 19 pairs fill indexes 0 to 37. The loop below stops there because to[38] and
    // to[39] hold no defined value.
    swab(from, to, 39);
    for (i = 0; i + 1 < 39; i += 2) {
      CHECK_INT(i + 1, to[i]);
      CHECK_INT(i, to[i + 1]);
    }
  }
  test_case(0);
}

struct search_case {
  const char *name;
  // The second string serves twice: as a set of bytes for strspn, strcspn and strpbrk, and as the
  // needle for strstr. With "aabxc" and "ab", three leading bytes are in the set, but the needle
  // starts at offset 1.
  const char *s, *set;
  size_t spn, cspn;
  int pbrk; /* offset, or -1 for NULL */
  int str;  /* offset of set in s, or -1 */
};

static void test_searches(void) {
  static const struct search_case cases[] = {
      {"empty subject", "", "abc", 0, 0, -1, -1},
      {"empty set", "abc", "", 0, 3, -1, 0},
      {"prefix of set bytes", "aabxc", "ab", 3, 0, 0, 1},
      {"no set byte", "hello", "xyz", 0, 5, -1, -1},
      {"set byte later", "hello, world", ", ", 0, 5, 5, 5},
      {"match at the end", "abcabd", "abd", 2, 0, 0, 3},
      {"high bytes", "\xe4\xe4x", "\xe4", 2, 0, 0, 0},
      {"partial match restarts", "aaab", "aab", 4, 0, 0, 1},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    const struct search_case *c = &cases[i];
    test_case(c->name);
    CHECK_INT(c->spn, strspn(c->s, c->set));
    CHECK_INT(c->cspn, strcspn(c->s, c->set));
    CHECK(strpbrk(c->s, c->set) == (c->pbrk < 0 ? 0 : c->s + c->pbrk));
    CHECK(strstr(c->s, c->set) == (c->str < 0 ? 0 : c->s + c->str));
  }
  test_case("strstr with a null needle");
  {
    static const char s[] = "abc";
    const char *volatile none = 0; /* hidden from the compiler's checks */
    CHECK(strstr(s, none) == s);
    CHECK(strstr("", "") != 0);
  }
  test_case("strchr and strrchr");
  {
    static const char s[] = "abcabc";
    CHECK(strchr(s, 'b') == s + 1);
    CHECK(strrchr(s, 'b') == s + 4);
    CHECK(strrchr(s, 'a') == s + 3);
    CHECK(strrchr(s + 1, 'a') == s + 3);
    CHECK(strrchr("abc", 'a') != 0);
    CHECK(strchr(s, 0) == s + 6);
    CHECK(strrchr(s, 0) == s + 6);
    CHECK(strchr(s, 'b' | 0x100) == s + 1);
    CHECK(strrchr(s, 'z') == 0);
    // The match must be made on bytes: where char is signed, a stored 0xff reads as -1 and would
    // not equal the int 255.
    CHECK(strchr("\xff", 0xff) != 0);
  }
  test_case("memchr");
  {
    static const char s[] = "ab\0cd";
    CHECK(memchr(s, 'c', 5) == s + 3);
    CHECK(memchr(s, 'c', 3) == 0);
    CHECK(memchr(s, 'a', 0) == 0);
    CHECK(memchr(s, 0, 5) == s + 2);
  }
  test_case("memchr gives the first of two hits, wherever they fall");
  {
    /* Hits in the same 16-byte block, in neighbouring blocks and groups of
       64, and 64 or 128 bytes apart, at every start alignment. */
    static const size_t firsts[] = {0, 15, 16, 63, 64, 65, 100, 127, 128, 191, 192, 255, 256, 1000};
    static const size_t gaps[] = {1, 16, 48, 64, 70, 128};
    static char area[1400 + 16];
    size_t f, g, a;
    for (a = 0; a < 16; a++) {
      char *x = area + a;
      memset(area, '.', sizeof area);
      for (f = 0; f < sizeof firsts / sizeof firsts[0]; f++)
        for (g = 0; g < sizeof gaps / sizeof gaps[0]; g++) {
          x[firsts[f]] = x[firsts[f] + gaps[g]] = '*';
          if (!CHECK(memchr(x, '*', 1400) == x + firsts[f])) return;
          // The count ends right before the first hit, so a block read that sees the mark must
          // still discard it.
          CHECK(memchr(x, '*', firsts[f]) == 0);
          // Both marks are cleared, or a leftover one could come before the first hit of a later
          // pair.
          x[firsts[f]] = x[firsts[f] + gaps[g]] = '.';
        }
    }
  }
  test_case(0);
}

int main(void) {
  test_compares();
  test_copies();
  test_swab();
  test_searches();
  return test_end();
}
