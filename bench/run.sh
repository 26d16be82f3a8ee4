#!/bin/sh
# bench/run.sh [NAME...]: build each benchmark bench/NAME.c against amber,
# the machine's glibc (gcc -m32) and musl (i386-linux-musl-gcc, or the
# unpacked peer of bench/peers.sh), run each
# build once, and print wall time and instruction count with the ratios
# amber/glibc and amber/musl.
#
# Lines at the top of a benchmark source:
#   // bench-args: ARGS          arguments for the timed run
#   // bench-icount-args: ARGS   arguments for the instruction count (under
#                                callgrind, so usually a smaller load);
#                                default: the timed arguments
#   // bench-setup: COMMAND      run once in the work directory beforehand
#   // bench-libs: -lm           extra link options (amber-cc takes -lm too)
#   // bench-show: yes           print the last line of the timed run's
#                                output (memory figures, for example)
# Set BENCH_NO_ICOUNT=1 to skip the instruction counts.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${AMBER_BUILD:-$top/build}
out=$build/bench
mkdir -p "$out/work"
[ -x "$build/bin/amber-cc" ] || { echo "build amber first: cmake -S $top -B $build -G Ninja && cmake --build $build" >&2; exit 1; }
# musl: the installed cross wrapper if there is one, else the unpacked peer.
if command -v i386-linux-musl-gcc >/dev/null 2>&1; then
  musl_cc=i386-linux-musl-gcc
else
  sh "$top/bench/peers.sh" >/dev/null 2>&1 || true
  musl_cc=$build/peers/musl/musl-cc
fi
have_musl=yes
[ -x "$musl_cc" ] || command -v "$musl_cc" >/dev/null 2>&1 || { have_musl=no; echo "musl not available: see bench/peers.sh" >&2; }

if [ $# -eq 0 ]; then
  set -- $(cd "$top/bench" && ls *.c | sed 's/\.c$//')
fi

field() { sed -n "s|^// $1: ||p" "$2" | head -n 1; }

now() { date +%s.%N; }

# elapsed SECONDS for: run CMD...; the output is kept in $out/work/last.out
timed() {
  t0=$(now)
  "$@" >"$out/work/last.out"
  t1=$(now)
  echo "$t0 $t1" | awk '{ printf "%.3f", $2 - $1 }'
}

icount() {
  if [ "${BENCH_NO_ICOUNT:-0}" = 1 ]; then echo "-"; return; fi
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p; s/.*refs: *\([0-9,]*\).*/\1/p' | tr -d , | tail -n 1
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 > 0 && a != "-") printf "%.2f", a / b; else printf "-" }'; }

printf '%-22s %-6s %10s %14s\n' benchmark lib seconds instructions
for name in "$@"; do
  src=$top/bench/$name.c
  [ -f "$src" ] || { echo "no benchmark $name" >&2; exit 1; }
  args=$(field bench-args "$src")
  iargs=$(field bench-icount-args "$src")
  [ -n "$iargs" ] || iargs=$args
  setup=$(field bench-setup "$src")
  libs=$(field bench-libs "$src")
  show=$(field bench-show "$src")
  "$build/bin/amber-cc" -O2 -o "$out/$name.amber" "$src" $libs
  gcc -m32 -O2 -o "$out/$name.glibc" "$src" $libs
  [ $have_musl = no ] || "$musl_cc" -O2 -o "$out/$name.musl" "$src" $libs
  cd "$out/work"
  [ -z "$setup" ] || sh -c "$setup"
  for lib in amber glibc musl; do
    [ -x "$out/$name.$lib" ] || continue
    if [ $lib = amber ]; then run="$build/bin/amber-run $out/$name.amber"; else run="$out/$name.$lib"; fi
    # shellcheck disable=SC2086
    secs=$(timed $run $args)
    if [ $lib = amber ]; then
      ins=$(icount /lib/ld-linux.so.2 --library-path "$build/lib" --preload "$build/lib/libc.so.1.1" "$out/$name.amber" $iargs)
    else
      ins=$(icount "$out/$name.$lib" $iargs)
    fi
    eval "secs_$lib=\$secs ins_$lib=\$ins"
    printf '%-22s %-6s %10s %14s' "$name" $lib "$secs" "$ins"
    if [ -n "$show" ]; then printf '   %s' "$(tail -n 1 "$out/work/last.out")"; fi
    printf '\n'
  done
  printf '%-22s %-6s %10s %14s\n' "$name" "/glibc" "$(ratio "$secs_amber" "$secs_glibc")" "$(ratio "$ins_amber" "$ins_glibc")"
  [ $have_musl = no ] || printf '%-22s %-6s %10s %14s\n' "$name" "/musl" "$(ratio "$secs_amber" "$secs_musl")" "$(ratio "$ins_amber" "$ins_musl")"
  cd "$top"
done
