#!/bin/sh
# <math.h>, <float.h>, <values.h> and the conversions of <stdlib.h> compile
# as strict C89, C99 and C++ against our headers alone, and their limits
# agree with the types.
set -eu
cc=${AMBER_BUILD:?}/bin/amber-cc
inc=${AMBER_SOURCE:?}/include
gccinc=$(gcc -m32 -print-file-name=include)
cat > use.c <<'EOF2'
#include <float.h>
#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <values.h>
typedef char check_maxint[MAXINT == INT_MAX ? 1 : -1];
typedef char check_maxlong[MAXLONG == LONG_MAX ? 1 : -1];
typedef char check_maxshort[MAXSHORT == SHRT_MAX ? 1 : -1];
typedef char check_hibits[HIBITS == SHRT_MIN ? 1 : -1];
typedef char check_bits[BITS(long) == 32 ? 1 : -1];
typedef char check_dig[DBL_MANT_DIG == 53 && LDBL_MANT_DIG == 64 ? 1 : -1];
double use(double x, int *e) {
  double ip;
  div_t d = div(7, 2);
  ldiv_t l = ldiv(7L, 2L);
  return frexp(x, e) + ldexp(x, 2) + modf(x, &ip) + scalb(x, 2.0) + logb(x) +
         nextafter(x, 0.0) + isnand(x) + isnanl((long double)x) + HUGE_VAL +
         d.quot + l.rem + abs(-1) + labs(-1L) + atoi("1") + atol("1") +
         strtol("1", 0, 10) + (double)strtoul("1", 0, 10) + a64l(l64a(5)) +
         MAXDOUBLE * 0 + FLT_MAX * 0 + DBL_EPSILON;
}
EOF2
for std in c89 c99; do
  "$cc" -std=$std -pedantic-errors -Wall -Wextra -Werror -c -o use-$std.o use.c
done
cp use.c use.cpp
g++ -m32 -nostdinc -isystem "$inc" -isystem "$gccinc" -std=c++17 -Wall -Wextra -Werror -fsyntax-only use.cpp
echo "numeric headers: C89, C99 and C++ compile"
