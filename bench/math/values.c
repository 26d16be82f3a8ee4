/* The values of one math function over arguments read from a file, for
   bench/math/accuracy.py: values FUNC ARGS OUT reads doubles (two per
   case for the functions of two arguments) and writes one result each.
   Built against amber and against glibc. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef double (*unary)(double);
typedef double (*binary)(double, double);

static const struct {
  const char *name;
  unary f1;
  binary f2;
} functions[] = {
    {"acos", acos, 0}, {"asin", asin, 0}, {"atan", atan, 0}, {"atan2", 0, atan2},
    {"cos", cos, 0},   {"sin", sin, 0},   {"tan", tan, 0},   {"cosh", cosh, 0},
    {"sinh", sinh, 0}, {"tanh", tanh, 0}, {"exp", exp, 0},   {"log", log, 0},
    {"log10", log10, 0}, {"pow", 0, pow}, {"sqrt", sqrt, 0}, {"ceil", ceil, 0},
    {"floor", floor, 0}, {"fabs", fabs, 0}, {"fmod", 0, fmod}, {"hypot", 0, hypot},
};

int main(int argc, char **argv) {
  unsigned i;
  FILE *in, *out;
  double a[2], r;
  if (argc != 4) {
    fprintf(stderr, "usage: values FUNC ARGS OUT\n");
    return 2;
  }
  for (i = 0; i < sizeof functions / sizeof functions[0]; i++)
    if (strcmp(functions[i].name, argv[1]) == 0) break;
  if (i == sizeof functions / sizeof functions[0]) {
    fprintf(stderr, "values: no function %s\n", argv[1]);
    return 2;
  }
  in = fopen(argv[2], "rb");
  out = fopen(argv[3], "wb");
  if (!in || !out) {
    perror("values");
    return 1;
  }
  while (fread(a, sizeof(double), functions[i].f2 ? 2 : 1, in) == (functions[i].f2 ? 2u : 1u)) {
    r = functions[i].f2 ? functions[i].f2(a[0], a[1]) : functions[i].f1(a[0]);
    fwrite(&r, sizeof r, 1, out);
  }
  return fclose(out) != 0;
}
