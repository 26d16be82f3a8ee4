#!/bin/sh
# The host-call trace: AMBER_TRACE=FILE (or amber-run --trace FILE) gives
# one line per host call with the process id, the call's name, its
# arguments in this system's numbering (open flags, fcntl commands and
# signals by name, paths and written bytes as text, a bad pointer as its
# address), the result and the error's name. A child's lines carry its own
# process id; an exec'd program traces on from its environment; without the
# setting, or with a file that cannot be opened, the program runs untraced.
set -u
bin=${AMBER_BUILD:?}/bin
unset AMBER_BUILD AMBER_SOURCE AMBER_FIXTURES
status=0
fail() { echo "FAILED: $*"; status=1; }

cat > calls.c <<'C'
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
int main(int argc, char **argv) {
  int fd, st;
  if (argc > 1) _exit(7);  /* the exec'd copy */
  fd = open("/nonexistent/dir/file", O_RDONLY);
  fd = open("out.txt", O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0640);
  fcntl(fd, F_SETFD, 1);
  fcntl(fd, F_GETFL, 0);
  write(fd, "a \"quoted\"\tline\n", 16);
  write(fd, "0123456789abcdefghijklmnopqrstuvwxyz", 36);
  close(fd);
  close(fd);
  open((const char *)16, O_RDONLY);
  kill(2147483647, SIGTERM);
  signal(SIGUSR1, SIG_IGN);
  if (fork() == 0) {
    execl("./calls", "calls", "again", (char *)0);
    _exit(1);
  }
  wait(&st);
  _exit(WEXITSTATUS(st) == 7 ? 0 : 1);
}
C
"$bin/amber-cc" -o calls calls.c || { echo "FAILED: amber-cc"; exit 1; }

rm -f trace.txt
# Descriptors above 2 are closed so that the program's first is 3.
AMBER_TRACE=$PWD/trace.txt ./calls 3<&- 4<&- 5<&- 6<&- 7<&- 8<&- 9<&- || fail "traced run failed"
# Process ids: the first one seen is P, the second C; each process's lines
# in their order, the parent's first.
sed -e 's/^\[\([0-9]*\)\]/[\1]/' trace.txt | awk '
  { match($0, /^\[[0-9]+\]/); id = substr($0, 2, RLENGTH - 2)
    if (!(id in name)) name[id] = (n++ == 0) ? "P" : "C"
    print "[" name[id] "]" substr($0, RLENGTH + 1) }' | sort -s -k1,1r |
  sed -e 's/_fork() = [1-9][0-9]*$/_fork() = CHILD/' \
      -e 's/_wait(0x[0-9a-f]*) = [1-9][0-9]*$/_wait(ADDR) = CHILD/' \
      -e 's/_execve("\.\/calls", 0x[0-9a-f]*, 0x[0-9a-f]*)/_execve("\.\/calls", ARGV, ENV)/' > got.txt
cat > want.txt <<'T'
[P] _open("/nonexistent/dir/file", O_RDONLY) = -1 ENOENT
[P] _open("out.txt", O_WRONLY|O_APPEND|O_CREAT|O_TRUNC, 0640) = 3
[P] _fcntl(3, F_SETFD, 0x1) = 0
[P] _fcntl(3, F_GETFL, 0x0) = 9
[P] _write(3, "a \"quoted\"\tline\n", 16) = 16
[P] _write(3, "0123456789abcdefghijklmnopqrstuv"..., 36) = 36
[P] _close(3) = 0
[P] _close(3) = -1 EBADF
[P] _open(0x10, O_RDONLY) = -1 EFAULT
[P] _kill(2147483647, SIGTERM) = -1 ESRCH
[P] signal(SIGUSR1, 0x1) = NULL
[P] _fork() = CHILD
[P] _wait(ADDR) = CHILD
[P] _exit(0)
[C] _fork() = 0
[C] _execve("./calls", ARGV, ENV)
[C] _exit(7)
T
diff want.txt got.txt >/dev/null || { fail "trace lines differ:"; diff want.txt got.txt; }

# amber-run --trace empties the file first, then traces the same way.
echo stale > run.txt
"$bin/amber-run" --trace run.txt ./calls >/dev/null
grep -q stale run.txt && fail "amber-run --trace kept the old contents"
grep -q '^\[[0-9]*\] _kill(2147483647, SIGTERM) = -1 ESRCH$' run.txt || fail "amber-run --trace: $(cat run.txt)"

# The trace's descriptor (100, closed on exec) exists only while tracing:
# off, or with a file that cannot be opened, the program runs untraced.
cat > probe.c <<'C'
#include <fcntl.h>
#include <stdio.h>
int main(void) { printf("%d\n", fcntl(100, F_GETFD, 0)); return 0; }
C
"$bin/amber-cc" -o probe probe.c || fail "amber-cc probe"
[ "$(./probe)" = -1 ] || fail "untraced: descriptor 100 is open"
[ "$(AMBER_TRACE=$PWD/probe.txt ./probe)" = 1 ] || fail "traced: descriptor 100 is not the trace's"
grep -q '_fcntl(100, F_GETFD, 0x0) = 1$' probe.txt || fail "probe's trace: $(cat probe.txt)"
[ "$(AMBER_TRACE=/nonexistent/dir/trace.txt ./probe)" = -1 ] || fail "an unopenable trace file left a descriptor"
./calls || fail "untraced run failed"
exit $status
