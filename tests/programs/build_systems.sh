#!/bin/sh
# A small multi-file project with its own Makefile and CMakeLists.txt builds
# with make CC=amber-cc and with cmake -DCMAKE_C_COMPILER=amber-cc (whose
# configure step compiles and runs a probe program), links amber's libm by
# -lm, and its program runs as ./prog against amber alone.
set -u
bin=${AMBER_BUILD:?}/bin
status=0
fail() { echo "FAILED: $*"; status=1; }

rm -rf project && mkdir -p project && cd project
cat > geometry.h <<'C'
double norm(double x, double y);
double turn(double a);
C
cat > geometry.c <<'C'
#include <math.h>
#include "geometry.h"
double norm(double x, double y) { return sqrt(x * x + y * y); }
/* sin and cos of one argument, which gcc would merge into sincos. */
double turn(double a) { return sin(a) * sin(a) + cos(a) * cos(a); }
C
cat > main.c <<'C'
#include <stdio.h>
#include "geometry.h"
int main(int argc, char **argv) {
  printf("%s %.3f %.3f\n", argc > 1 ? argv[1] : "-", norm(3, 4), turn(0.7));
  return 0;
}
C
cat > Makefile <<'M'
CC = cc
CFLAGS = -O2 -Wall
prog: main.o geometry.o
	$(CC) -o prog main.o geometry.o -lm
main.o geometry.o: geometry.h
M
cat > CMakeLists.txt <<'M'
cmake_minimum_required(VERSION 3.20)
project(geometry C)
include(CheckCSourceRuns)
set(CMAKE_REQUIRED_LIBRARIES m)
check_c_source_runs("#include <math.h>
int main(void) { return sqrt(16.0) == 4.0 && pow(2.0, 10.0) == 1024.0 ? 0 : 1; }" MATH_PROBE_RAN)
if(NOT MATH_PROBE_RAN)
  message(FATAL_ERROR "the probe program did not run")
endif()
add_executable(prog main.c geometry.c)
target_compile_options(prog PRIVATE -O2)
target_link_libraries(prog m)
M

# Only amber's objects are needed, and the machine's libm is not among them.
needed_ok() {
  needed=$(readelf -d "$1" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
  [ "$needed" = "/usr/lib/libc.so.1.1 libhost.so.1 libm.so.1 " ] || fail "$1 needs: $needed"
}

make CC="$bin/amber-cc" >make.log 2>&1 || { cat make.log; fail "make"; }
out=$(./prog made) || fail "./prog from make"
[ "$out" = "made 5.000 1.000" ] || fail "make's prog printed: $out"
needed_ok prog

cmake -S . -B cm -DCMAKE_C_COMPILER="$bin/amber-cc" >cmake.log 2>&1 || { cat cmake.log; fail "cmake configure"; }
cmake --build cm >>cmake.log 2>&1 || { cat cmake.log; fail "cmake build"; }
out=$(cm/prog cmade) || fail "cm/prog"
[ "$out" = "cmade 5.000 1.000" ] || fail "cmake's prog printed: $out"
needed_ok cm/prog
exit $status
