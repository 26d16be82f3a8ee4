/* The test harness: checks that report file, line, the expression, the
   expected and the actual value, written with _write to descriptor 2 so that
   no part of the library under test can hide its own failure. A test's main
   ends with `return test_end();`, which is nonzero when a check failed. */
#ifndef AMBER_TEST_HARNESS_H
#define AMBER_TEST_HARNESS_H

/* Counts checks and failures in two static counters and prints a report for each check that fails.
   The CHECK macros capture the file, the line and the source text; the functions behind them count
   the check, compare, and on a mismatch call test_where, which counts the failure and prints the
   place. A failed check does not end the program: it returns 0, so a caller can guard later steps
   with it. test_end turns the two counters into the exit status. */
int _write(int fd, const void *buf, unsigned n);

/* A forked child changes its own copy of these counters, so a check that fails there does not
   count in the parent. */
static int test_failures __attribute__((unused));
static int test_checks __attribute__((unused));

static __attribute__((unused)) unsigned test_len(const char *s) {
  unsigned n = 0;
  while (s[n]) n++;
  return n;
}
static __attribute__((unused)) void test_out(const char *s) { _write(2, s, test_len(s)); }
static __attribute__((unused)) void test_out_long(long long v) {
  char buf[24];
  int i = sizeof buf;
  /* Negating after the conversion to unsigned keeps the most negative value defined, since it has
     no positive counterpart in long long. */
  unsigned long long u = v < 0 ? -(unsigned long long)v : (unsigned long long)v;
  /* Digits are filled in from the end of the buffer; testing after the first digit makes 0 print
     as "0". */
  do buf[--i] = (char)('0' + u % 10); while ((u /= 10) != 0);
  if (v < 0) buf[--i] = '-';
  _write(2, buf + i, sizeof buf - i);
}
static __attribute__((unused)) void test_out_bytes(const void *p, unsigned n) {
  const unsigned char *s = (const unsigned char *)p;
  static const char hex[] = "0123456789abcdef";
  unsigned i;
  _write(2, "\"", 1);
  for (i = 0; i < n; i++) {
    /* Quotes and backslashes are escaped as well, so the output stays unambiguous: a newline byte
       prints as \x0a and a quote as \x22. */
    if (s[i] >= 0x20 && s[i] < 0x7f && s[i] != '"' && s[i] != '\\') {
      _write(2, s + i, 1);
    } else {
      char esc[4] = {'\\', 'x', hex[s[i] >> 4], hex[s[i] & 15]};
      _write(2, esc, 4);
    }
  }
  _write(2, "\"", 1);
}
static const char *test_case_name;
static __attribute__((unused)) void test_where(const char *file, int line, const char *what) {
  test_failures++;
  test_out(file);
  test_out(":");
  test_out_long(line);
  test_out(": FAILED: ");
  test_out(what);
  if (test_case_name) {
    test_out(" [case ");
    test_out(test_case_name);
    test_out("]");
  }
  test_out("\n");
}

static __attribute__((unused)) int test_check(int ok, const char *file, int line, const char *what) {
  test_checks++;
  if (!ok) test_where(file, line, what);
  return ok;
}

static __attribute__((unused)) int test_check_int(long long expected, long long actual,
                          const char *file, int line, const char *what) {
  test_checks++;
  if (expected == actual) return 1;
  test_where(file, line, what);
  test_out("    expected ");
  test_out_long(expected);
  test_out(", got ");
  test_out_long(actual);
  test_out("\n");
  return 0;
}

static __attribute__((unused)) int test_check_mem(const void *expected, unsigned en,
                          const void *actual, unsigned an,
                          const char *file, int line, const char *what) {
  const unsigned char *e = (const unsigned char *)expected;
  const unsigned char *a = (const unsigned char *)actual;
  unsigned i;
  /* A null pointer and an empty block both have length 0, so comparing nullness is what tells them
     apart. */
  int same = en == an && (expected != 0) == (actual != 0);
  for (i = 0; same && e && i < en; i++) same = e[i] == a[i];
  test_checks++;
  if (same) return 1;
  test_where(file, line, what);
  test_out("    expected ");
  if (e) test_out_bytes(e, en); else test_out("(null)");
  test_out("\n    got      ");
  if (a) test_out_bytes(a, an); else test_out("(null)");
  test_out("\n");
  return 0;
}

static __attribute__((unused)) int test_check_str(const char *expected, const char *actual,
                          const char *file, int line, const char *what) {
  return test_check_mem(expected, expected ? test_len(expected) : 0, actual,
                        actual ? test_len(actual) : 0, file, line, what);
}

/* Labels a group of checks, such as one row of a table of cases. */
static __attribute__((unused)) void test_case(const char *name) { test_case_name = name; }

static __attribute__((unused)) int test_end(void) {
  if (test_failures) {
    test_out_long(test_failures);
    test_out(" check(s) failed\n");
    return 1;
  }
  /* A test that ran no check at all counts as failed, so a main that skips its work cannot pass
     unnoticed. */
  if (test_checks == 0) {
    test_out("no checks ran\n");
    return 1;
  }
  return 0;
}

/* The double negation reduces a pointer or a wide value to 0 or 1 before it is passed as an int,
   where its high bits could be lost. */
#define CHECK(cond) test_check(!!(cond), __FILE__, __LINE__, #cond)
#define CHECK_INT(expected, actual) \
  test_check_int((long long)(expected), (long long)(actual), __FILE__, \
                 __LINE__, #actual " == " #expected)
#define CHECK_STR(expected, actual) \
  test_check_str((expected), (actual), __FILE__, __LINE__, #actual)
#define CHECK_MEM(expected, en, actual, an) \
  test_check_mem((expected), (en), (actual), (an), __FILE__, __LINE__, #actual)

#endif
