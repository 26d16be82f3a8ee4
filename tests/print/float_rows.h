/* The floating conversions of sprintf, shared by the test built with
   -fno-builtin and the one built at -O2 without it: each row's expected
   bytes, then the call. A NaN or infinity is passed as raw words. */
#include <stdio.h>

typedef unsigned long long bits;
static double from_bits(bits b) {
  union { double d; bits b; } u;
  u.b = b;
  return u.d;
}

/* Supplied by the including test: compares one row's output and count. */
static void check_row(const char *expected, const char *out, int count);

#define ROW(expected, ...) check_row(expected, out, sprintf(out, __VA_ARGS__))

#define QNAN_NEG 0xfff8000000000000ull
#define INF 0x7ff0000000000000ull

static void float_rows(char *out) {
  ROW("1.500000e+00", "%e", 1.5);
  ROW("0.000000e+00", "%e", 0.0);
  ROW("0.000000e+00", "%e", -0.0);
  ROW("1.23E+04", "%.2E", 12345.678);
  ROW("1.000000E-10", "%E", 1e-10);
  ROW("5e+00", "%.0e", 5.0);
  ROW("5.e+00", "%#.0e", 5.0);
  ROW("9.9e+307|1e+308|2e+00", "%.1e|%.0e|%.0e", 9.9e307, 9.6e307, 2.5);
  ROW("1.00000000000000010000000e-01", "%.23e", 0.1);  /* 17 digits, then zeros */
  ROW("4.94066e-324", "%g", 4.9406564584124654e-324);
  /* The digit after the last one shown is a 5 with more behind it. */
  ROW("6.811043675114357e-01|9.52969935846015e+15", "%.15e|%.14e", 0.68110436751143566,
      9529699358460146.0);
  ROW("1.2e+01|1.4e+01|12.2", "%.1e|%.1e|%.3g", 12.5, 13.5, 12.25);  /* exact ties */
  ROW("1.000000", "%f", 1.0);
  ROW("2|2.|3", "%.0f|%#.0f|%.0f", 2.5, 2.5, 3.4);
  ROW("0.1000000000000000100000000000000000000000000000000000000000000000000000", "%.70f", 0.1);
  ROW("0.00|-0.01", "%.2f|%.2f", -0.0001, -0.006);
  ROW("-1.50|+1.50| 1.50", "%.2f|%+.2f|% .2f", -1.5, 1.5, 1.5);
  ROW("1000000000000000000000000000000000000000000.000", "%.3f", 1e42);
  ROW("  3.14|3.14  |003.14", "%6.2f|%-6.2f|%06.2f", 3.14159, 3.14159, 3.14159);
  ROW("100000|1e+06|0.0001|1e-05|0.5|1.00000", "%g|%g|%g|%g|%g|%#g", 100000.0,
      1000000.0, 0.0001, 0.00001, 0.5, 1.0);
  ROW("123456|1.23457e+06|1E-20|0", "%g|%g|%G|%g", 123456.0, 1234567.0, 1e-20, 0.0);
  ROW("0.1|1e+01|10|1.e+01", "%.0g|%.1g|%.2g|%#.1g", 0.1, 10.0, 10.0, 10.0);
  ROW("0.10000000000000001|3.1415926535897931", "%.17g|%.17g", 0.1, 3.141592653589793);
  ROW("inf|-inf|INF|inf", "%f|%f|%E|%e", from_bits(INF), from_bits(INF | 1ull << 63),
      from_bits(INF), from_bits(INF));
  ROW("       inf|0000000inf|-inf      |", "%10f|%010f|%-10f|", from_bits(INF),
      from_bits(INF), from_bits(INF | 1ull << 63));
  ROW("-nan0x80000000|-NAN0X80000000|-nan0x80000000", "%e|%G|%f", from_bits(QNAN_NEG),
      from_bits(QNAN_NEG), from_bits(QNAN_NEG));
  ROW("+nan0xabcdef12|NAN0X0001|nan0x0", "%+g|%.4E|%e", from_bits(0x7ffabcdef1234567ull),
      from_bits(0x7ff0000000100000ull), from_bits(0x7ff0000000000001ull));
  ROW("123.456000|1.000000e-4000|0.5|1.5e+4000|7", "%Lf|%Le|%Lg|%Lg|%d", 123.456L,
      1e-4000L, 0.5L, 1.5e4000L, 7);
  ROW("2.000000e+00 3", "%e %d", 2.0, 3);
  ROW("2.000000 3", "%Lf %d", 2.0L, 3);
  ROW("x 2.50 1.5", "%3$s %2$.2f %1$g", 1.5, 2.5, "x");
}
