#!/bin/sh
# amber-run refuses a set-user-id or set-group-id program, named by path or
# found on PATH: it says why on standard error, runs nothing and fails. An
# ordinary program still runs, and a name found nowhere on PATH is reported
# by that name.
set -u
bin=${AMBER_BUILD:?}/bin
status=0
fail() { echo "FAILED: $*"; status=1; }

cat > ran.c <<'C'
#include <unistd.h>
int main(void) { return _write(1, "ran", 3) == 3 ? 0 : 1; }
C
"$bin/amber-cc" -o ran ran.c || { echo "FAILED: compile ran.c"; exit 1; }
mkdir -p path
trap 'rm -f path/ran-*' EXIT

# mode, how it is named, the exit status, what it prints, what it says.
while read -r mode how code out says; do
  cp ran path/ran-$mode
  chmod $mode path/ran-$mode
  case $how in
    path) got=$("$bin/amber-run" path/ran-$mode 2>err) ;;
    search) got=$(PATH="$PWD/path:$PATH" "$bin/amber-run" ran-$mode 2>err) ;;
  esac
  rc=$?
  [ $rc = "$code" ] || fail "mode $mode by $how: exit status $rc, expected $code"
  [ "$got" = "${out#-}" ] || fail "mode $mode by $how: printed '$got'"
  case $says in
    -) [ -s err ] && fail "mode $mode by $how: said '$(cat err)'" ;;
    refused) grep -q "ran-$mode: is set-user-id or set-group-id" err ||
      fail "mode $mode by $how: said '$(cat err)'" ;;
  esac
done <<'CASES'
4755 path 126 - refused
2755 path 126 - refused
6755 search 126 - refused
0755 path 0 ran -
0755 search 0 ran -
CASES

got=$("$bin/amber-run" no-such-amber-program arg 2>&1)
rc=$?
[ $rc = 127 ] || fail "a name not on PATH: exit status $rc, expected 127"
[ "$got" = "amber-run: no-such-amber-program: not found" ] || fail "a name not on PATH: said '$got'"
exit $status
