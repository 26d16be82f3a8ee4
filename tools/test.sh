#!/bin/sh
# Set up, build everything and run the test suite.
#
# AMBER_MEMCHECK=1 sh tools/test.sh runs the C tests under valgrind's
# memcheck instead, in the build tree build-memcheck; setup installs
# valgrind and the loader's symbols for it. Any memcheck error fails its
# test; tests that fault on purpose are marked `// memcheck: skip (reason)`.
set -eu
cd "$(dirname "$0")/.."
memcheck=${AMBER_MEMCHECK:-0}
build=build
if [ "$memcheck" = 1 ]; then build=build-memcheck; fi
sh tools/setup.sh
cmake -S . -B "$build" -G Ninja -DAMBER_MEMCHECK="$memcheck"
cmake --build "$build"
cd "$build" && ctest --output-on-failure -j"$(nproc)"
