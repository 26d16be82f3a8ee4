#!/bin/sh
# bench/math/run.sh [accuracy|speed|all] [CASES]: the math library measured.
#   accuracy: the largest error in ulps of amber's and glibc's libm over
#             CASES arguments per function (default 20000), against mpmath
#   speed:    nanoseconds per call of each function, amber and glibc side by
#             side, and their ratio
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${AMBER_BUILD:-$top/build}
out=$build/bench/math
what=${1:-all}
cases=${2:-20000}
mkdir -p "$out"
[ -x "$build/bin/amber-cc" ] || { echo "build amber first: cmake -S $top -B $build -G Ninja && cmake --build $build" >&2; exit 1; }
for prog in values speed; do
  "$build/bin/amber-cc" -O2 -o "$out/$prog.amber" "$top/bench/math/$prog.c" -lm
  gcc -m32 -O2 -o "$out/$prog.glibc" "$top/bench/math/$prog.c" -lm
done
if [ "$what" = accuracy ] || [ "$what" = all ]; then
  /usr/bin/python3 -c 'import mpmath' 2>/dev/null ||
    { echo "mpmath is missing: AMBER_SETUP_BENCH=1 sh tools/setup.sh" >&2; exit 1; }
  /usr/bin/python3 "$top/bench/math/accuracy.py" "$build" "$cases"
fi
if [ "$what" = speed ] || [ "$what" = all ]; then
  printf '%-9s %9s %9s %7s\n' func "amber ns" "glibc ns" ratio
  for f in acos asin atan atan2 cos sin tan cos_huge sin_huge cosh sinh tanh exp log log10 pow sqrt ceil floor fabs fmod hypot; do
    # The best of three runs of each, interleaved.
    best_a= best_g=
    for _ in 1 2 3; do
      a=$("$build/bin/amber-run" "$out/speed.amber" $f)
      g=$("$out/speed.glibc" $f)
      best_a=$(awk -v x="$a" -v b="$best_a" 'BEGIN { print (b == "" || x < b) ? x : b }')
      best_g=$(awk -v x="$g" -v b="$best_g" 'BEGIN { print (b == "" || x < b) ? x : b }')
    done
    printf '%-9s %9s %9s %7s\n' $f "$best_a" "$best_g" "$(awk -v a="$best_a" -v g="$best_g" 'BEGIN { printf "%.2f", a / g }')"
  done
fi
