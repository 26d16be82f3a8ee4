/* A program built without PIC holds its own copy of the table (a copy
   relocation); the macros, the library's functions and the multibyte
   converters must all read that one copy, under both of its names, and a
   write to it takes effect at once. */
// build-flags: -fno-builtin -no-pie
#include <ctype.h>
#include <stdlib.h>

#include "harness.h"

/* The library's functions, through a pointer the compiler cannot see
   through, so that none of them is replaced by the compiler's own. */
typedef int (*classifier)(int);
#define LIB(f) (*(classifier volatile *)&(classifier){(f)})

int main(void) {
  wchar_t wc;
  test_case("one table under two names");
  CHECK(&__ctype[0] == &_ctype[0]);

  test_case("a class byte written by the program");
  CHECK_INT(0, isupper('#'));
  _ctype['#' + 1] |= _U;
  CHECK_INT(_U, isupper('#'));    /* macro */
  CHECK_INT(_U, LIB(isupper)('#'));  /* the library's function */
  CHECK_INT(_U, LIB(isalpha)('#'));
  _ctype['#' + 1] &= ~_U;
  CHECK_INT(0, LIB(isupper)('#'));

  test_case("a conversion byte written by the program");
  __ctype['z' + 258] = '!';
  CHECK_INT('!', LIB(toupper)('z'));
  CHECK_INT('!', LIB(_toupper)('z'));
  __ctype['z' + 258] = 'Z';
  CHECK_INT('Z', LIB(toupper)('z'));

  test_case("code-set bytes written by the program");
  CHECK_INT(1, mbtowc(&wc, "\xa4\xa2", 2));
  _ctype[514] = 2;
  _ctype[520] = 2;
  CHECK_INT(2, MB_CUR_MAX);
  CHECK_INT(2, mbtowc(&wc, "\xa4\xa2", 2));
  CHECK_INT(0x30001222, wc);
  _ctype[514] = 1;
  _ctype[520] = 1;
  CHECK_INT(1, mbtowc(&wc, "\xa4\xa2", 2));
  CHECK_INT(0xa4, wc);
  return test_end();
}
