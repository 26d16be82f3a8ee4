/* strcoll and strxfrm: byte order in the C locale; a locale's weight
   table, with bytes breaking ties; tables that cannot be used; strxfrm's
   length and its limit; and strcmp on transforms agreeing with strcoll. */
// build-flags: -fno-builtin
#include "harness.h"
#include <fcntl.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// Comparison functions promise only the sign of their result, so both sides are reduced to -1, 0
// or 1 before being compared.
static int sign(int v) { return (v > 0) - (v < 0); }

// The pairs cover prefixes, case-only differences and the byte 0xe9, which is negative where char
// is signed.
static const char *words[] = {"", "a", "A", "ab", "aB", "Ab", "b", "B", "ba",
                              "\xe9", "z", "Z", "zz", "a\xe9", "0", "~"};
#define NWORDS (sizeof words / sizeof words[0])

/* Every pair: strcoll's sign is `expect`'s, and strcmp of the transforms
   agrees with strcoll. */
static void agree(int (*expect)(const char *, const char *)) {
  unsigned i, j;
  char x[64], y[64];
  for (i = 0; i < NWORDS; i++) {
    for (j = 0; j < NWORDS; j++) {
      int c = sign(strcoll(words[i], words[j]));
      CHECK_INT(sign(expect(words[i], words[j])), c);
      // strxfrm's result excludes the terminator, so only a value below the buffer size means the
      // transform is complete and fit for strcmp.
      CHECK(strxfrm(x, words[i], sizeof x) < sizeof x);
      CHECK(strxfrm(y, words[j], sizeof y) < sizeof y);
      CHECK_INT(c, sign(strcmp(x, y)));
    }
  }
}

static int bytes(const char *a, const char *b) {
  const unsigned char *p = (const unsigned char *)a, *q = (const unsigned char *)b;
  while (*p && *p == *q) p++, q++;
  return *p - *q;
}

/* The fixture table: letters weigh by their place in the alphabet, case
   ignored; every other byte weighs above them, in byte order. */
static unsigned char weight(unsigned char c) {
  // Both 'a' and 'A' weigh 2 and 'z' weighs 27. 0 stays free for the terminator and 1 for the mark
  // in transforms.
  if (c >= 'a' && c <= 'z') return (unsigned char)(2 + c - 'a');
  if (c >= 'A' && c <= 'Z') return (unsigned char)(2 + c - 'A');
  return (unsigned char)(c < 28 ? 28 + c : c);  /* bytes below 28 stay distinct */
}

static int folded(const char *a, const char *b) {
  const unsigned char *p = (const unsigned char *)a, *q = (const unsigned char *)b;
  while (*p && *q && weight(*p) == weight(*q)) p++, q++;
  if (*p && *q) return weight(*p) - weight(*q);
  // When all shared positions tie, the string that ends first sorts first, before case is
  // considered: "A" precedes "ab".
  if (*p || *q) return *p ? 1 : -1;
  return bytes(a, b);
}

static void write_file(const char *path, const void *data, unsigned n) {
  int fd = _open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || _write(fd, data, n) != (int)n) _exit(2);
  _close(fd);
}

static void install_tree(void) {
  // Static because putenv may keep this pointer in the environment instead of copying the string.
  static char var[1200];
  char cwd[1024];
  unsigned char table[256], bad[256];
  unsigned i;
  if (!_getcwd(cwd, sizeof cwd - 32)) _exit(2);
  __builtin_memcpy(var, "AMBER_ROOT=", 11);
  __builtin_memcpy(var + 11, cwd, test_len(cwd) + 1);
  if (_putenv(var) != 0) _exit(2);
  // Results are ignored because the directories may remain from an earlier run; if one is really
  // absent, write_file exits with 2.
  _mkdir("usr", 0755);
  _mkdir("usr/lib", 0755);
  _mkdir("usr/lib/locale", 0755);
  _mkdir("usr/lib/locale/fold", 0755);
  _mkdir("usr/lib/locale/low", 0755);
  _mkdir("usr/lib/locale/short", 0755);
  for (i = 0; i < 256; i++) table[i] = weight((unsigned char)i);
  write_file("usr/lib/locale/fold/LC_COLLATE", table, sizeof table);
  __builtin_memcpy(bad, table, sizeof bad);
  // No entry of words contains 'q', so byte order in agree shows that one low weight rejects the
  // whole table.
  bad['q'] = 1;
  write_file("usr/lib/locale/low/LC_COLLATE", bad, sizeof bad);
  write_file("usr/lib/locale/short/LC_COLLATE", table, 200);
}

static void transform_limits(void) {
  char buf[16];
  test_case("C: the transform is the string; nothing written when it does not fit");
  CHECK_INT(5, strxfrm(NULL, "hello", 0));
  __builtin_memset(buf, '#', sizeof buf);
  // "hello" needs six bytes with its terminator, so a limit of 5 is one short; the return value
  // still reports the full length.
  CHECK_INT(5, strxfrm(buf, "hello", 5));
  CHECK_INT('#', buf[0]);
  CHECK_INT(5, strxfrm(buf, "hello", 6));
  CHECK_STR("hello", buf);
  test_case("weights: weights, a mark, then the bytes");
  CHECK_STR("fold", setlocale(LC_COLLATE, "fold"));
  CHECK_INT(5, strxfrm(buf, "aB", sizeof buf));
  // 'a' gives 2, 'B' gives 3, then come the mark 1 and the original bytes. The literal is split so
  // that "\x01" does not absorb the 'a' as a hex digit.
  CHECK_MEM("\x02\x03\x01" "aB", 6, buf, 6);
  __builtin_memset(buf, '#', sizeof buf);
  CHECK_INT(5, strxfrm(buf, "aB", 5));
  CHECK_INT('#', buf[0]);
  CHECK_STR("C", setlocale(LC_COLLATE, "C"));
}

int main(void) {
  install_tree();
  test_case("C locale: byte order");
  agree(bytes);
  CHECK(strcoll("\xe9", "z") > 0);
  transform_limits();
  test_case("a weight table");
  CHECK_STR("fold", setlocale(LC_COLLATE, "fold"));
  agree(folded);
  // By weight 2 is below 3, but by bytes 'a' (97) is above 'B' (66), so this pair reveals which
  // order is active.
  CHECK(strcoll("apple", "Banana") < 0);
  CHECK(strcoll("A", "a") < 0);
  CHECK(strcoll("ab", "AB") > 0);
  test_case("a table with a weight below 2 is not used");
  // setlocale still accepts the name; only the collation falls back to byte order.
  CHECK_STR("low", setlocale(LC_COLLATE, "low"));
  agree(bytes);
  test_case("a table of the wrong size is not used");
  CHECK_STR("short", setlocale(LC_COLLATE, "short"));
  agree(bytes);
  test_case("back to a table after another locale");
  CHECK_STR("fold", setlocale(LC_COLLATE, "fold"));
  CHECK(strcoll("apple", "Banana") < 0);
  CHECK_STR("POSIX", setlocale(LC_COLLATE, "POSIX"));
  CHECK(strcoll("apple", "Banana") > 0);
  return test_end();
}
