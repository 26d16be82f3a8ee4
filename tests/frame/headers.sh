#!/bin/sh
# Every public header compiles on its own as C89 (pedantic), C99 and C++,
# with nothing but amber's headers and the compiler's own.
set -u
inc=${AMBER_SOURCE:?}/include
bin=${AMBER_BUILD:?}/bin
gccinc=$(gcc -m32 -print-file-name=include)
status=0
for h in $(cd "$inc" && find . -name '*.h' | sed 's|^\./||' | sort); do
  printf '#include <%s>\nint amber_header_check;\n' "$h" > one.c
  "$bin/amber-cc" -std=c89 -pedantic-errors -Wall -Werror -c one.c -o one.o ||
    { echo "FAILED: $h as C89"; status=1; }
  "$bin/amber-cc" -std=c99 -Wall -Werror -c one.c -o one.o ||
    { echo "FAILED: $h as C99"; status=1; }
  cp one.c one.cc
  g++ -m32 -nostdinc -isystem "$inc" -isystem "$gccinc" -std=c++17 -Wall -Werror -c one.cc -o one.o ||
    { echo "FAILED: $h as C++"; status=1; }
done
exit $status
