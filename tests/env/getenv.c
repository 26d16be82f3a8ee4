/* getenv over a vector the test installs in _environ. */
#include <stdlib.h>
#include <unistd.h>

#include "harness.h"

struct lookup {
  const char *name;
  const char *value; /* null: not found */
};

int main(void) {
  /* "AB=x" stands before "A=1" to catch a match by prefix, and of the two entries for A the first
     must win. */
  static char *vector[] = {"AB=x", "HOME=/u", "EMPTY=", "NOEQUALS", "A=1", "A=2", "=lead", 0};
  /* A lookup name ends at its own '=', so "HOME=x" finds HOME, while "", "=" and "=x" all name the
     entry "=lead". */
  static const struct lookup cases[] = {
      {"HOME", "/u"},      {"HOM", 0},         {"HOMEX", 0},   {"HOME=x", "/u"},
      {"EMPTY", ""},       {"NOEQUALS", 0},    {"A", "1"},     {"B", 0},
      {"home", 0},         {"", "lead"},       {"=", "lead"},  {"=x", "lead"},
      {"AB", "x"},        {"H", 0},           {"HOMEY", 0},   {"A=", "1"},
  };
  unsigned i;
  char **saved = _environ;
  _environ = vector;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char *r = getenv(cases[i].name);
    test_case(cases[i].name);
    CHECK_STR(cases[i].value, r);
  }
  test_case("the result points into the entry");
  /* The value starts after the five characters of "HOME=". */
  CHECK(getenv("HOME") == vector[1] + 5);

  test_case("no environment");
  _environ = 0;
  CHECK(getenv("HOME") == 0);
  _environ = saved;
  return test_end();
}
