#!/bin/sh
# <stdio.h> compiles as strict C89, C99 and C++, and its character macros
# work in all three (the C++ program is only compiled, against our headers
# alone).
set -eu
cc=${AMBER_BUILD:?}/bin/amber-cc
inc=${AMBER_SOURCE:?}/include
gccinc=$(gcc -m32 -print-file-name=include)
cat > use.c <<'EOF2'
#include <stdio.h>
int copy(FILE *in, FILE *out) {
  int c, n = 0;
  while ((c = getc(in)) != EOF) {
    if (putc(c, out) == EOF) return -1;
    n++;
  }
  clearerr(in);
  if (ferror(out) || feof(in) || fileno(in) == 255) return -1;
  return n;
}
int echo(void) { return putchar(getchar()); }
int (*fns[])(FILE *) = {getc, fgetc, feof, ferror, fileno, fflush, fclose};
EOF2
for std in c89 c99; do
  "$cc" -std=$std -pedantic-errors -Wall -Wextra -Wconversion -Werror -c -o use-$std.o use.c
done
cp use.c use.cpp
g++ -m32 -nostdinc -isystem "$inc" -isystem "$gccinc" -std=c++17 -Wall -Wextra -Werror -fsyntax-only use.cpp
echo "header: C89, C99 and C++ compile"
