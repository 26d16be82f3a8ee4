// bench-args: 5000000
// bench-icount-args: 500000
/* strtod over mixed decimal texts: short and 17-digit mantissas, large and
   tiny exponents, subnormals. */
#include <stdio.h>
#include <stdlib.h>

static const char *const texts[] = {
  "1.5", "0.1", "123.456", "-42", "3.141592653589793", "2.718281828459045e10",
  "6.02214076e23", "1.6021766208e-19", "9007199254740993", "1e300", "-1e-300",
  "4.9e-324", "2.2250738585072014e-308", "1.7976931348623157e308", "0.000001",
  "12345678901234567", "7.5e-310", "100", "65536.25", "-0.0625e2",
};

int main(int argc, char **argv) {
  long n = argc > 1 ? atol(argv[1]) : 5000000;
  const unsigned count = sizeof texts / sizeof texts[0];
  double sum = 0;
  long i;
  for (i = 0; i < n; i++) sum += strtod(texts[i % count], NULL) * 1e-300;
  printf("%g\n", sum);
  return 0;
}
