#!/bin/sh
# amber-cc takes the usual gcc options and links against amber only;
# amber-run passes arguments, standard streams and the exit status through
# and leaves the environment of the program's children alone.
set -u
bin=${AMBER_BUILD:?}/bin
status=0
fail() { echo "FAILED: $*"; status=1; }

mkdir -p inc
cat > inc/answer.h <<'H'
#define ANSWER_BASE 40
int add(int a, int b);
H
cat > add.c <<'C'
#include "answer.h"
int add(int a, int b) { return a + b; }
C
cat > main.c <<'C'
#include <unistd.h>
#include "answer.h"
static unsigned len(const char *s) { unsigned n = 0; while (s[n]) n++; return n; }
int main(int argc, char **argv) {
  char buf[64];
  int n, i;
  for (i = 1; i < argc; i++) { _write(1, argv[i], len(argv[i])); _write(1, "|", 1); }
  while ((n = _read(0, buf, sizeof buf)) > 0) _write(2, buf, n);
  return add(ANSWER_BASE, EXTRA);
}
C
"$bin/amber-cc" -std=c89 -Wall -O2 -g -Iinc -c add.c -o add.o || fail "compile add.c"
"$bin/amber-cc" -std=gnu99 -Wall -O2 -Iinc -DEXTRA=2 -c main.c -o main.o || fail "compile main.c"
"$bin/amber-cc" -o prog main.o add.o || fail "link objects"
"$bin/amber-cc" -O2 -Iinc -DEXTRA=2 -o prog2 main.c add.c || fail "compile and link two sources"

out=$(printf 'input bytes' | "$bin/amber-run" ./prog "a b" "" c 2>err.txt)
code=$?
[ "$code" = 42 ] || fail "exit status $code, expected 42"
[ "$out" = "a b||c|" ] || fail "arguments came out as '$out'"
[ "$(cat err.txt)" = "input bytes" ] || fail "stdin to stderr came out as '$(cat err.txt)'"
printf '' | "$bin/amber-run" ./prog2; [ $? = 42 ] || fail "prog2 exit status"

# Nothing of the machine's C library is linked in.
if readelf -d prog | grep NEEDED | grep -q -v -e '/usr/lib/libc.so.1.1' -e 'libhost.so.1'; then
  fail "prog needs another library: $(readelf -d prog | grep NEEDED)"
fi

# A /bin/sh started from an amber program sees a clean environment.
cat > child.c <<'C'
#include <unistd.h>
int main(void) {
  char *argv[] = {"sh", "-c", "env | grep -c -e LD_ -e AMBER_ || true", 0};
  return _execve("/bin/sh", argv, _environ);
}
C
"$bin/amber-cc" -o child child.c || fail "compile child.c"
out=$(env -i PATH="$PATH" "$bin/amber-run" ./child 2>&1)
[ "$out" = 0 ] || fail "child shell saw '$out'"

# At -O2 a program gets what the library's printf family does, not gcc's
# C99 reading of the format: no folded return values, no format rewrites
# (printf of "%s\n" to puts would crash on a null pointer). A constant
# strlen is still folded.
cat > printf_calls.c <<'C'
#include <stdio.h>
#include <string.h>
int main(void) {
  char b[32];
  const char *none = 0;
  int n;
  n = sprintf(b, "%#.0o", 0); printf("%d[%s]\n", n, b);
  n = sprintf(b, "%zd", 5); printf("%d[%s]\n", n, b);
  n = sprintf(b, "%2$d %*d", 1, 2, 5, 7); printf("%d[%s]\n", n, b);
  n = sprintf(b, "a%Cb", 0); printf("%d %d%d%d\n", n, b[0] == 'a', b[1] == 0, b[2] == 'b');
  printf("%s\n", none);
  return (int)strlen("four") - 4;
}
C
"$bin/amber-cc" -O2 -o printf_calls printf_calls.c || fail "compile printf_calls.c"
out=$("$bin/amber-run" ./printf_calls)
expected='0[]
2[zd]
7[2     7]
3 111
(null)'
[ "$out" = "$expected" ] || fail "printf family at -O2 gave '$out'"
objdump -d printf_calls | grep -q 'call.*<strlen' && fail "a constant strlen was not folded"
objdump -d printf_calls | grep -q 'call.*<puts' && fail "printf was rewritten to puts"

exit $status
