#!/bin/sh
# Every C89 header is there and gives what C89 names in it, as C89
# (pedantic), C99 and C++; memory.h declares the memory routines and
# limits.h has SSIZE_MAX. Each header is also checked alone by
# frame.headers; here a program uses one thing of each.
set -u
bin=${AMBER_BUILD:?}/bin
inc=${AMBER_SOURCE:?}/include
gccinc=$(gcc -m32 -print-file-name=include)
status=0
for h in assert ctype errno float limits locale math setjmp signal stdarg stddef stdio stdlib string time; do
  [ -f "$inc/$h.h" ] || { echo "FAILED: no $h.h"; status=1; }
done
cat > uses.c <<'C'
#include <assert.h>
#include <ctype.h>
#include <errno.h>
#include <float.h>
#include <limits.h>
#include <locale.h>
#include <math.h>
#include <memory.h>
#include <setjmp.h>
#include <signal.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

struct pair { char c; double d; };

static int sum(int n, ...) {
  va_list ap;
  int s = 0;
  va_start(ap, n);
  while (n-- > 0) s += va_arg(ap, int);
  va_end(ap);
  return s;
}

int main(void) {
  jmp_buf env;
  ptrdiff_t d = (char *)&env - (char *)&env;
  size_t off = offsetof(struct pair, d);
  wchar_t w = L'x';
  char buf[8];
  sig_atomic_t flag = 0;
  clock_t c = clock();
  assert(SSIZE_MAX == 2147483647L && CHAR_BIT == 8 && DBL_DIG == 15);
  assert(sum(3, 1, 2, 3) == 6 && off == 4 && d == 0 && w == 'x' && flag == 0);
  memcpy(buf, "abc", 4);
  assert(memcmp(buf, "abc", 4) == 0 && memchr(buf, 'c', 3) == buf + 2);
  assert(strcoll("a", "b") < 0 && strxfrm(NULL, "abc", 0) == 3);
  assert(isdigit('7') && errno == errno && setlocale(LC_ALL, NULL) != NULL);
  assert(fabs(-2.0) == 2.0 && HUGE_VAL > DBL_MAX && EOF == -1 && c >= -1);
  if (setjmp(env) == 0) longjmp(env, 1);
  printf("ok\n");
  return remove("/nonexistent/file") == -1 && system(NULL) ? EXIT_SUCCESS : EXIT_FAILURE;
}
C
for std in c89 c99; do
  "$bin/amber-cc" -std=$std -pedantic-errors -Wall -Werror -fno-builtin -o uses uses.c -lm ||
    { echo "FAILED: uses.c as $std"; status=1; continue; }
  out=$(./uses) && [ "$out" = ok ] || { echo "FAILED: uses as $std: $out"; status=1; }
done
cp uses.c uses.cc
g++ -m32 -nostdinc -isystem "$inc" -isystem "$gccinc" -std=c++17 -Wall -Werror -fsyntax-only uses.cc ||
  { echo "FAILED: uses.c as C++"; status=1; }
exit $status
