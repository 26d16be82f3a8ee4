#!/bin/sh
# amber-run --memcheck: a program's overrun and leak are reported with the
# lines that wrote and allocated, a stream left open names the library call
# that allocated its buffer, the string routines and fgets give no report on
# bytes never written, the exit status passes through, and the byte-exact
# forms are bound under memcheck and nowhere else. Without valgrind
# on the path, amber-run names the package to install. Skipped (77) where
# valgrind or the loader's symbols are missing.
set -u
bin=${AMBER_BUILD:?}/bin
status=0
fail() { echo "FAILED: $*"; status=1; }

# amber-run with every tool it uses but valgrind.
mkdir -p novalgrind
for tool in dirname readelf sed grep cut sh; do
  ln -sf "$(command -v "$tool")" novalgrind/"$tool"
done
printf 'int main(void) { return 0; }\n' > empty.c
"$bin/amber-cc" -o empty empty.c || fail "compile empty.c"
msg=$(PATH=$PWD/novalgrind "$bin/amber-run" --memcheck ./empty 2>&1)
code=$?
[ "$code" = 127 ] || fail "without valgrind: exit status $code, expected 127"
case $msg in
  *"apt-get install valgrind"*) ;;
  *) fail "without valgrind, amber-run said: $msg" ;;
esac

cat > prog.c <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int main(void) {
  char *over = malloc(10);          /* line 5: the overrun block */
  char *lost = malloc(33);          /* line 6: the leak */
  char *tail = malloc(64);
  FILE *f = fopen("text", "r");
  char line[100];
  strcpy(tail, "abc");
  over[10] = 'x';                   /* line 11: one byte past the block */
  lost = 0;
  if (!fgets(line, sizeof line, f)) return 1;   /* line 13: never closed */
  printf("%u %d %s", (unsigned)strlen(tail), strcmp(tail, "abd"), line);
  free(over);
  free(tail);
  return 3;
}
C
printf 'one line\nanother\n' > text
"$bin/amber-cc" -g -O0 -o prog prog.c || fail "compile prog.c"

command -v valgrind >/dev/null 2>&1 || { echo "valgrind is not installed: skipped"; exit 77; }
out=$("$bin/amber-run" --memcheck ./prog 2>log)
code=$?
if grep -q "needs the symbols" log; then cat log; exit 77; fi
[ "$code" = 3 ] || fail "exit status $code, expected 3"
[ "$out" = "3 -1 one line" ] || fail "output '$out'"
# The report of one error, from its first line to the blank line after it.
report() { sed -n "/$1/,/^==[0-9]*== \$/p" log; }
overrun=$(report "Invalid write of size 1")
case $overrun in
  *"main (prog.c:11)"*"0 bytes after a block of size 10 alloc'd"*"main (prog.c:5)"*) ;;
  *) fail "overrun report: $overrun" ;;
esac
leak=$(report "33 bytes in 1 blocks are definitely lost")
case $leak in
  *"malloc"*"main (prog.c:6)"*) ;;
  *) fail "leak report: $leak" ;;
esac
stream=$(report "bytes in 1 blocks are possibly lost")
case $stream in
  *"_findbuf (findbuf.cpp:"*"fgets"*"main (prog.c:13)"*) ;;
  *) fail "open stream's buffer: $stream" ;;
esac
if grep -q "uninitialised" log; then fail "reports on bytes never written:"; grep -A6 uninitialised log; fi
grep -q "ERROR SUMMARY: 3 errors" log || fail "$(grep 'ERROR SUMMARY' log)"

# valgrind's own options go before the program.
"$bin/amber-run" --memcheck -q --error-exitcode=99 ./prog >/dev/null 2>log
code=$?
[ "$code" = 99 ] || fail "with --error-exitcode=99: exit status $code"
grep -q "Memcheck, a memory error detector" log && fail "-q did not reach valgrind"
# The form the loader bound for each routine, by its symbol in the library:
# the byte-exact ones under memcheck only.
cat > forms.c <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
static void *volatile fns[] = {(void *)memchr, (void *)strlen, (void *)strcmp,
                               (void *)strchr, (void *)memcmp};
int main(void) {
  FILE *m = fopen("/proc/self/maps", "r");
  char line[512];
  unsigned long base = 0;
  int i;
  while (!base && fgets(line, sizeof line, m))
    if (strstr(line, "/libc.so.1.1")) base = strtoul(line, 0, 16);
  for (i = 0; i < 5; i++) printf("%08lx\n", (unsigned long)fns[i] - base);
  return 0;
}
C
"$bin/amber-cc" -O1 -o forms forms.c || fail "compile forms.c"
nm -C "$AMBER_BUILD/lib/libc.so.1.1" > symbols
bound() { while read -r at; do awk -v at="$at" '$1 == at { $1 = $2 = ""; print; exit }' symbols; done; }
native=$("$bin/amber-run" ./forms | bound)
memcheck=$("$bin/amber-run" --memcheck -q ./forms 2>/dev/null | bound)
callgrind=$(valgrind -q --tool=callgrind --callgrind-out-file=/dev/null /lib/ld-linux.so.2 \
  --library-path "$AMBER_BUILD/lib" --preload "$AMBER_BUILD/lib/libc.so.1.1 $AMBER_BUILD/lib/libhost.so.1" \
  ./forms 2>/dev/null | bound)
[ "$(echo "$memcheck" | grep -c 'amber::exact::')" = 5 ] || fail "forms under memcheck: $memcheck"
[ "$(echo "$native" | grep -c 'amber::\(sse2\|word\)::\|_form<')" = 5 ] || fail "forms outside valgrind: $native"
[ "$callgrind" = "$native" ] || fail "forms under callgrind: $callgrind"

[ $status = 0 ] && echo "all checks passed"
exit $status
