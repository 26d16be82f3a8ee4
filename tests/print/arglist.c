// build-flags: -fno-builtin
/* The position table of _mkarglst and the walk of _getarg beyond it,
   checked as byte offsets from the start of the argument list. */
#include "harness.h"
#include <stdarg.h>

void _mkarglst(const char *format, va_list args, va_list *table);
void _getarg(const char *format, va_list *position, int n);

static char list[4096];

struct table_case {
  const char *format;
  int offsets[6]; /* of arguments 1 to 6 */
};

static const struct table_case table_cases[] = {
  {"%3$f %1$d %2$c", {0, 4, 8, 16, 20, 24}},
  {"%1$Lf %2$d", {0, 12, 16, 20, 24, 28}},
  {"%1$f %2$Lf %3$s", {0, 8, 20, 24, 28, 32}},
  {"%d %f %s %Lf", {0, 4, 12, 16, 28, 32}},
  {"%1$*2$d %3$e", {0, 4, 8, 16, 20, 24}},
  {"%*.*f %d", {0, 4, 8, 16, 20, 24}},
  {"%2$lf%%%1$S%3$C", {0, 4, 12, 16, 20, 24}},
  {"%0$f %1$f", {0, 8, 12, 16, 20, 24}},
  {"%4$e", {0, 4, 8, 12, 20, 24}},
  {"%5$f %ld %n %p", {0, 4, 8, 12, 16, 24}},
  {"%", {0, 4, 8, 12, 16, 20}},
};

int main(void) {
  unsigned i, j;
  va_list table[30];
  for (i = 0; i < sizeof table_cases / sizeof table_cases[0]; i++) {
    test_case(table_cases[i].format);
    _mkarglst(table_cases[i].format, list, table);
    for (j = 0; j < 6; j++) CHECK_INT(table_cases[i].offsets[j], table[j] - list);
    /* Arguments the format does not name are ints, up to the 30th. */
    CHECK_INT(4, table[29] - table[28]);
  }
  test_case(0);

  /* Beyond the 30th: ints where nothing names them, the sizes of those
     the format does name. */
  {
    va_list p;
    _mkarglst("%1$d %35$d", list, table);
    p = table[29];
    _getarg("%1$d %35$d", &p, 35);
    CHECK_INT(34 * 4, p - list);

    _mkarglst("%31$f %32$Lf %33$d", list, table);
    p = table[29];
    _getarg("%31$f %32$Lf %33$d", &p, 33);
    CHECK_INT(30 * 4 + 8 + 12, p - list);

    /* A number far beyond the table with named arguments on the way. */
    _mkarglst("%100$f %200$d %150$Lf", list, table);
    p = table[29];
    _getarg("%100$f %200$d %150$Lf", &p, 200);
    CHECK_INT(197 * 4 + 8 + 12, p - list);

    p = table[29];
    _getarg("%1$d", &p, 30);
    CHECK_INT(29 * 4, p - list);
  }
  return test_end();
}
