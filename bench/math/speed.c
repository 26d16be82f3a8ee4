/* Time per call of each math function over 4096 arguments of its usual
   range, repeated: speed FUNC [ROUNDS] prints nanoseconds per call. Built
   against amber and against glibc by bench/math/run.sh. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define N 4096

typedef double (*unary)(double);
typedef double (*binary)(double, double);

static const struct {
  const char *name;
  unary f1;
  binary f2;
  double lo, hi;   /* first argument */
  double lo2, hi2; /* second argument */
} functions[] = {
    {"acos", acos, 0, -1, 1, 0, 0},        {"asin", asin, 0, -1, 1, 0, 0},
    {"atan", atan, 0, -10, 10, 0, 0},      {"atan2", 0, atan2, -10, 10, -10, 10},
    {"cos", cos, 0, -10, 10, 0, 0},        {"sin", sin, 0, -10, 10, 0, 0},
    {"tan", tan, 0, -10, 10, 0, 0},        {"cos_huge", cos, 0, 1e10, 1e300, 0, 0},
    {"sin_huge", sin, 0, 1e10, 1e300, 0, 0}, {"cosh", cosh, 0, -20, 20, 0, 0},
    {"sinh", sinh, 0, -20, 20, 0, 0},      {"tanh", tanh, 0, -5, 5, 0, 0},
    {"exp", exp, 0, -700, 700, 0, 0},      {"log", log, 0, 1e-300, 1e300, 0, 0},
    {"log10", log10, 0, 1e-300, 1e300, 0, 0}, {"pow", 0, pow, 0.01, 100, -50, 50},
    {"sqrt", sqrt, 0, 0, 1e300, 0, 0},     {"ceil", ceil, 0, -1e6, 1e6, 0, 0},
    {"floor", floor, 0, -1e6, 1e6, 0, 0},  {"fabs", fabs, 0, -1e6, 1e6, 0, 0},
    {"fmod", 0, fmod, -1e6, 1e6, 0.5, 100}, {"hypot", 0, hypot, -1e6, 1e6, -1e6, 1e6},
};

static double a[N], b[N];

/* Spread over [lo, hi]: geometric for wide positive ranges, else linear. */
static double spread(double lo, double hi, unsigned long *seed) {
  double u;
  *seed = *seed * 1103515245UL + 12345UL;
  u = (double)((*seed >> 8) & 0xffffff) / 16777216.0;
  if (lo > 0 && hi / lo > 1e6) return lo * pow(hi / lo, u);
  return lo + (hi - lo) * u;
}

int main(int argc, char **argv) {
  unsigned i, f;
  long rounds = argc > 2 ? atol(argv[2]) : 3000, r;
  unsigned long seed = 12345;
  volatile double sink = 0;
  double sum = 0;
  clock_t t0, t1;
  if (argc < 2) {
    fprintf(stderr, "usage: speed FUNC [ROUNDS]\n");
    return 2;
  }
  for (f = 0; f < sizeof functions / sizeof functions[0]; f++)
    if (strcmp(functions[f].name, argv[1]) == 0) break;
  if (f == sizeof functions / sizeof functions[0]) {
    fprintf(stderr, "speed: no function %s\n", argv[1]);
    return 2;
  }
  for (i = 0; i < N; i++) {
    a[i] = spread(functions[f].lo, functions[f].hi, &seed);
    b[i] = spread(functions[f].lo2, functions[f].hi2, &seed);
  }
  /* Start on a tick boundary. amber's clock counts from the first call
     that sees processor time used, so that one reads 0 as well. */
  t0 = clock();
  while (clock() == t0) continue;
  t0 = clock();
  for (r = 0; r < rounds; r++) {
    if (functions[f].f2)
      for (i = 0; i < N; i++) sum += functions[f].f2(a[i], b[i]);
    else
      for (i = 0; i < N; i++) sum += functions[f].f1(a[i]);
  }
  t1 = clock();
  sink = sum;
  printf("%.2f\n", (double)(t1 - t0) / CLOCKS_PER_SEC * 1e9 / ((double)rounds * N));
  return sink != sink && 0;
}
