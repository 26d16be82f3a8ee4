#!/bin/sh
# Set up, build everything and run the test suite.
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh
cmake -S . -B build -G Ninja
cmake --build build
cd build && ctest --output-on-failure -j"$(nproc)"
