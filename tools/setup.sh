#!/bin/sh
# Make sure the machine can build amber: gcc/g++ with 32-bit multilib, CMake
# and Ninja; valgrind and the musl peer for the benchmarks. Installs them with apt-get
# when run as root, and otherwise says the exact command.
set -eu
need=
[ -f "$(gcc -m32 -print-libgcc-file-name 2>/dev/null)" ] || need="$need g++-multilib"
command -v g++ >/dev/null 2>&1 || need="$need g++-multilib"
command -v cmake >/dev/null 2>&1 || need="$need cmake"
command -v ninja >/dev/null 2>&1 || need="$need ninja-build"
bench=${AMBER_SETUP_BENCH:-0}
if [ "$bench" = 1 ]; then
  command -v valgrind >/dev/null 2>&1 || need="$need valgrind"
fi
if [ -z "$need" ]; then
  if [ "$bench" = 1 ]; then sh "$(dirname "$0")/../bench/peers.sh"; fi
  exit 0
fi
if [ "$(id -u)" = 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  # shellcheck disable=SC2086
  apt-get install -y $need
  if [ "$bench" = 1 ]; then sh "$(dirname "$0")/../bench/peers.sh"; fi
else
  echo "amber needs:$need" >&2
  echo "install them as root:  apt-get update && apt-get install -y$need" >&2
  exit 1
fi
