#!/bin/sh
# fuzz/run.sh SECONDS [TARGET...]: builds the instrumented library and the
# fuzz programs in build-fuzz/, fuzzes each target (all of fuzz/targets/ by
# default) with afl-fuzz for SECONDS, at most AMBER_FUZZ_JOBS (6) at once,
# prints executions per second and edges found for each, and copies every
# crash and hang into tests/fuzz/findings/TARGET/, where the replay test
# fuzz.TARGET runs it from then on. Not part of CI.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
if [ $# -lt 1 ]; then
  echo "usage: sh fuzz/run.sh SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
jobs=${AMBER_FUZZ_JOBS:-6}
build=${AMBER_FUZZ_BUILD:-$top/build-fuzz}

if ! command -v afl-fuzz >/dev/null 2>&1; then
  echo "run.sh: afl-fuzz is missing; install it with: AMBER_SETUP_FUZZ=1 sh tools/setup.sh" >&2
  exit 1
fi
cmake -S "$top" -B "$build" -G Ninja -DAMBER_FUZZ=ON >/dev/null
cmake --build "$build"

if [ $# -eq 0 ]; then
  set -- $(cd "$here/targets" && ls *.c | sed 's/\.c$//')
fi

lib=$build/lib
work=$build/fuzz-work
mkdir -p "$work"

# One fuzzer in its own directory (its relative system root is there too).
# Addresses are not randomised (setarch -R), so a block hashes to the same
# map entry in every process the fuzzer starts.
fuzz_target() {
  name=$1
  dir=$work/$name
  rm -rf "$dir"
  mkdir -p "$dir"
  cd "$dir"
  AFL_PRELOAD="$lib/libc.so.1.1 $lib/libhost.so.1" \
  AFL_MAP_SIZE=65536 AFL_NO_UI=1 AFL_NO_AFFINITY=1 AFL_SKIP_CPUFREQ=1 \
  AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_CRASH_README=1 \
    setarch "$(uname -m)" -R afl-fuzz -i "$here/seeds/$name" -o "$dir/out" \
      -V "$seconds" -t 1000 -m none -- "$build/fuzz/$name" >"$dir/log" 2>&1 || {
    echo "run.sh: afl-fuzz failed for $name; see $dir/log" >&2
    tail -5 "$dir/log" >&2
  }
}

running=0
for name in "$@"; do
  if [ ! -f "$here/targets/$name.c" ]; then
    echo "run.sh: no target $name" >&2
    exit 2
  fi
  (fuzz_target "$name") &
  running=$((running + 1))
  # Every fuzzer runs the same time, so targets go in batches.
  if [ "$running" -ge "$jobs" ]; then
    wait
    running=0
  fi
done
wait

stat() { sed -n "s/^$1 *: *//p" "$2"; }
echo "run.sh: statistics and findings are under $work"
printf '%-12s %10s %10s %8s %8s %8s\n' target execs "execs/s" edges crashes hangs
for name in "$@"; do
  stats=$work/$name/out/default/fuzzer_stats
  if [ ! -f "$stats" ]; then
    printf '%-12s no statistics (see %s)\n' "$name" "$work/$name/log"
    continue
  fi
  printf '%-12s %10s %10s %8s %8s %8s\n' "$name" "$(stat execs_done "$stats")" \
    "$(stat execs_per_sec "$stats")" "$(stat edges_found "$stats")" \
    "$(stat saved_crashes "$stats")" "$(stat saved_hangs "$stats")"
  # Every finding becomes an input of the target's replay test, named by
  # its kind and content so that the same input is kept once.
  for kind in crash hang; do
    case $kind in crash) from=crashes ;; hang) from=hangs ;; esac
    for f in "$work/$name/out/default/$from"/id:*; do
      [ -f "$f" ] || continue
      sum=$(sha1sum "$f" | cut -c1-12)
      mkdir -p "$top/tests/fuzz/findings/$name"
      cp "$f" "$top/tests/fuzz/findings/$name/$kind-$sum"
    done
  done
done
