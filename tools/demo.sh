#!/bin/sh
# Set up, build amber and run the sample programs of examples/ against it.
# Each example says how the demo runs it in a line `// demo-run: COMMAND`,
# where $prog is the built program and $top the source tree.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
sh tools/setup.sh
# The build's output is shown as it comes, so a failure is never silent.
cmake -S . -B build -G Ninja
cmake --build build
export top
for src in examples/*.c; do
  name=$(basename "$src" .c)
  cmd=$(sed -n 's|^// demo-run: ||p' "$src" | head -n 1)
  [ -n "$cmd" ] || cmd='$prog'
  prog="$top/build/bin/amber-run $top/build/examples/$name"
  export prog
  echo "== $name: $(sed -n 's|^// demo: ||p' "$src" | head -n 1)"
  sh -c "$cmd"
  echo
done
