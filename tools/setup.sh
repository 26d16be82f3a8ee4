#!/bin/sh
# Make sure the machine can build amber: gcc/g++ able to compile and link
# 32-bit programs, CMake and Ninja; the compiled zone files of tzdata,
# which TZ=:Area/City reads; valgrind, mpmath and the musl peer for the
# benchmarks (AMBER_SETUP_BENCH=1); valgrind and the loader's symbols
# (libc6-dbg:i386, which valgrind needs to start a 32-bit program) for the
# suite under memcheck (AMBER_MEMCHECK=1); afl++ for fuzzing
# (AMBER_SETUP_FUZZ=1). Installs what is missing with apt-get when run as
# root, and otherwise says the exact command. 32-bit support is decided by
# building a small C and C++ program with -m32 and running it (amber's
# programs start through the machine's 32-bit loader), since gcc without
# multilib still prints paths (its 64-bit libgcc) when asked for 32-bit ones.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

can_build_32bit() {
  command -v gcc >/dev/null 2>&1 && command -v g++ >/dev/null 2>&1 || return 1
  probe=$(mktemp -d)
  printf 'int main(void) { return 0; }\n' >"$probe/c.c"
  printf 'unsigned long long f(unsigned long long a, unsigned b) { return a / b; }\nint main() { return (int)f(6, 3) - 2; }\n' >"$probe/cxx.cpp"
  ok=0
  gcc -m32 -o "$probe/c" "$probe/c.c" >"$probe/log" 2>&1 &&
    g++ -m32 -o "$probe/cxx" "$probe/cxx.cpp" >>"$probe/log" 2>&1 &&
    "$probe/c" >>"$probe/log" 2>&1 && "$probe/cxx" >>"$probe/log" 2>&1 || ok=1
  if [ $ok != 0 ] && [ "${1:-}" = report ]; then
    echo "setup: a 32-bit test program does not build or run; the compiler said:" >&2
    sed 's/^/  /' "$probe/log" >&2
  fi
  rm -rf "$probe"
  return $ok
}

need=
can_build_32bit || need="$need g++-multilib"
command -v cmake >/dev/null 2>&1 || need="$need cmake"
command -v ninja >/dev/null 2>&1 || need="$need ninja-build"
command -v make >/dev/null 2>&1 || need="$need make"  # the build-system test drives a Makefile
[ -f /usr/share/zoneinfo/America/New_York ] || need="$need tzdata"
bench=${AMBER_SETUP_BENCH:-0}
memcheck=${AMBER_MEMCHECK:-0}
if [ "$bench" = 1 ] || [ "$memcheck" = 1 ]; then
  command -v valgrind >/dev/null 2>&1 || need="$need valgrind"
fi
# The reference of the math library's accuracy check (bench/math).
if [ "$bench" = 1 ]; then
  /usr/bin/python3 -c 'import mpmath' >/dev/null 2>&1 || need="$need python3-mpmath"
fi
# afl++ drives the fuzz targets of fuzz/run.sh; only asked for.
if [ "${AMBER_SETUP_FUZZ:-0}" = 1 ]; then
  command -v afl-fuzz >/dev/null 2>&1 || need="$need afl++"
fi
foreign=
if [ "$memcheck" = 1 ] && ! dpkg-query -W -f '${Status}' libc6-dbg:i386 2>/dev/null | grep -q installed; then
  need="$need libc6-dbg:i386"
  dpkg --print-foreign-architectures | grep -qx i386 || foreign=i386
fi

if [ -n "$need" ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "setup: amber needs:$need" >&2
    [ -z "$foreign" ] || echo "setup: first, as root:  dpkg --add-architecture $foreign" >&2
    echo "setup: install them as root:  apt-get update && apt-get install -y$need" >&2
    exit 1
  fi
  echo "setup: installing$need"
  export DEBIAN_FRONTEND=noninteractive
  [ -z "$foreign" ] || dpkg --add-architecture "$foreign"
  apt-get update
  # shellcheck disable=SC2086
  apt-get install -y $need
  if ! can_build_32bit report; then
    echo "setup: 32-bit programs still do not build after installing$need" >&2
    exit 1
  fi
fi
if [ "$bench" = 1 ]; then sh "$here/../bench/peers.sh"; fi
