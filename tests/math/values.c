// memcheck: skip (valgrind computes x87 extended precision in double precision)
/* The math library: correctly rounded values where the argument reduction
   or the extended-precision path matters (the reference values are mpmath's,
   rounded to double), the special values, and errno: EDOM, ERANGE with
   HUGE_VAL, and untouched on success. Values are compared bit for bit. */
// build-flags: -fno-builtin -lm
#include "harness.h"
#include <errno.h>
#include <math.h>

// Runs a table of calls through the math functions and checks two things per row: the returned
// double, down to its bits, and errno. main clears errno, calls whichever of f1 and f2 the row
// sets, and hands the result to same, which compares through bits unless a NaN is expected. A row
// that fails its value check also reports both bit patterns, so that a difference in the last
// place can be seen. A final check outside the table ties HUGE_VAL to the result of an overflow.
typedef double (*unary)(double);
typedef double (*binary)(double, double);

static unsigned long long bits(double x) {
  union { double d; unsigned long long u; } v;
  v.d = x;
  return v.u;
}

/* A NaN of any payload counts as NaN. */
static int same(double expect, double got) {
  // NaN is the one value unequal to itself, so this recognises it without isnan. It must come
  // before the bit comparison: two NaNs may differ in sign or payload, and a right answer would
  // then be rejected.
  if (expect != expect) return got != got;
  return bits(expect) == bits(got);
}

// Both macros are constant expressions, as the static table needs, and the __builtin_ prefix keeps
// its meaning under -fno-builtin.
#define NAN_ (__builtin_nan(""))
#define INF (__builtin_inf())

// The argument is the double as written, not the ideal number in the name. The double nearest pi
// falls short of pi by about 1.22e-16, so sin(pi) must give 0x1.1a62633145c07p-53 and not 0. At
// the bottom of the range, 0.5 to the power 1075 is exactly half the least subnormal and ties to
// even, giving 0, while the power 1074.5 is about 0.71 of the least subnormal and rounds up to it.
static const struct {
  const char *what;
  // A row sets exactly one of f1 and f2; main turns to f2 when f1 is null.
  unary f1;
  binary f2;
  // y stays 0 and is not passed on when f1 is set. Hexadecimal constants name a double exactly, so
  // no decimal conversion can shift the last bit of an expected value.
  double x, y, expect;
  // The errno wanted after the call, 0 meaning untouched. An infinite result does not settle it:
  // log(0) wants ERANGE, pow(0, -1) wants EDOM and log(inf) wants 0. Nor does a tiny one: pow(-2,
  // -1074) is exact but still wants ERANGE, while fmod of subnormals wants 0. A NaN argument is no
  // error in itself, as fmod(nan, 0) shows.
  int error;
} cases[] = {
    /* Reduction modulo pi/2, from small to the largest arguments. */
    {"sin(pi)", sin, 0, 0x1.921fb54442d18p+1, 0, 0x1.1a62633145c07p-53, 0},
    {"cos(pi/2)", cos, 0, 0x1.921fb54442d18p+0, 0, 0x1.1a62633145c07p-54, 0},
    {"tan(pi/2)", tan, 0, 0x1.921fb54442d18p+0, 0, 0x1.d02967c31cdb5p+53, 0},
    {"sin(1e9)", sin, 0, 1e9, 0, 0x1.1778cae83c69bp-1, 0},
    {"cos(2^30)", cos, 0, 0x1p30, 0, 0x1.92cb46a920144p-1, 0},
    {"sin(1e22)", sin, 0, 1e22, 0, -0x1.b453ab76bf397p-1, 0},
    {"sin, 2^-61 from a multiple of pi/2", sin, 0, 0x1.6ac5b262ca1ffp+849, 0, 0x1p+0, 0},
    {"cos, 2^-61 from a multiple of pi/2", cos, 0, 0x1.6ac5b262ca1ffp+849, 0, -0x1.14ae72e6ba22fp-61, 0},
    {"tan(DBL_MAX)", tan, 0, 0x1.fffffffffffffp+1023, 0, -0x1.4530cfe729484p-8, 0},
    {"sin(-0)", sin, 0, -0.0, 0, -0.0, 0},
    {"tan(-0)", tan, 0, -0.0, 0, -0.0, 0},
    {"cos(-0)", cos, 0, -0.0, 0, 1, 0},
    {"sin(-1e-10)", sin, 0, -1e-10, 0, -1e-10, 0},
    {"atan(-0)", atan, 0, -0.0, 0, -0.0, 0},
    {"asin(-0)", asin, 0, -0.0, 0, -0.0, 0},
    {"sin(inf)", sin, 0, INF, 0, NAN_, EDOM},
    {"cos(-inf)", cos, 0, -INF, 0, NAN_, EDOM},
    {"tan(inf)", tan, 0, INF, 0, NAN_, EDOM},
    /* Inverse functions. */
    {"acos(-1)", acos, 0, -1, 0, 0x1.921fb54442d18p+1, 0},
    {"atan(1)", atan, 0, 1, 0, 0x1.921fb54442d18p-1, 0},
    {"atan(-inf)", atan, 0, -INF, 0, -0x1.921fb54442d18p+0, 0},
    {"atan(nan)", atan, 0, NAN_, 0, NAN_, 0},
    {"asin(1)", asin, 0, 1, 0, 0x1.921fb54442d18p+0, 0},
    {"asin(2)", asin, 0, 2, 0, NAN_, EDOM},
    {"acos(-1.5)", acos, 0, -1.5, 0, NAN_, EDOM},
    {"atan2(1, -inf)", 0, atan2, 1, -INF, 0x1.921fb54442d18p+1, 0},
    {"atan2(-0, 1)", 0, atan2, -0.0, 1, -0.0, 0},
    {"atan2(-1, -0)", 0, atan2, -1, -0.0, -0x1.921fb54442d18p+0, 0},
    /* Exponential and logarithms. */
    {"exp(1)", exp, 0, 1, 0, 0x1.5bf0a8b145769p+1, 0},
    {"exp(0)", exp, 0, 0, 0, 1, 0},
    {"exp(-745): the least subnormal", exp, 0, -745, 0, 0x0.0000000000001p-1022, ERANGE},
    {"exp(710)", exp, 0, 710, 0, INF, ERANGE},
    {"exp(-746)", exp, 0, -746, 0, 0, ERANGE},
    {"exp(-inf)", exp, 0, -INF, 0, 0, 0},
    {"log(10)", log, 0, 10, 0, 0x1.26bb1bbb55516p+1, 0},
    {"log(1)", log, 0, 1, 0, 0, 0},
    {"log(0)", log, 0, 0, 0, -INF, ERANGE},
    {"log(-1)", log, 0, -1, 0, NAN_, EDOM},
    {"log(inf)", log, 0, INF, 0, INF, 0},
    {"log10(2)", log10, 0, 2, 0, 0x1.34413509f79ffp-2, 0},
    {"log10(1000)", log10, 0, 1000, 0, 3, 0},
    {"log10(1e-300)", log10, 0, 1e-300, 0, -300, 0},
    {"log10(-0)", log10, 0, -0.0, 0, -INF, ERANGE},
    /* pow */
    {"pow(3, 0.5)", 0, pow, 3, 0.5, 0x1.bb67ae8584caap+0, 0},
    {"pow(1.0000001, 1e9)", 0, pow, 1.0000001, 1e9, 0x1.349445c228792p+144, 0},
    {"pow(-2, 3)", 0, pow, -2, 3, -8, 0},
    {"pow(-2, -1074)", 0, pow, -2, -1074, 0x0.0000000000001p-1022, ERANGE},
    {"pow(2, 1023)", 0, pow, 2, 1023, 0x1p1023, 0},
    {"pow(2, 1024)", 0, pow, 2, 1024, INF, ERANGE},
    {"pow(-10, 309)", 0, pow, -10, 309, -INF, ERANGE},
    {"pow(10, -400)", 0, pow, 10, -400, 0, ERANGE},
    {"pow(0, -1)", 0, pow, 0, -1, INF, EDOM},
    {"pow(-0, -3)", 0, pow, -0.0, -3, -INF, EDOM},
    {"pow(-0, 3)", 0, pow, -0.0, 3, -0.0, 0},
    {"pow(0, 0)", 0, pow, 0, 0, 1, 0},
    {"pow(-8, 1/3)", 0, pow, -8, 1.0 / 3, NAN_, EDOM},
    {"pow(nan, 0)", 0, pow, NAN_, 0, 1, 0},
    {"pow(-1, inf)", 0, pow, -1, INF, 1, 0},
    {"pow(0.5, -inf)", 0, pow, 0.5, -INF, INF, 0},
    {"pow(-inf, 3)", 0, pow, -INF, 3, -INF, 0},
    {"pow(-inf, -2)", 0, pow, -INF, -2, 0, 0},
    /* pow's table of logarithms: x near 1 on either side with y large
       enough that the exponent needs log2(x) to more than 64 bits, the
       edges of the table's entries, and the ends of the result range. */
    {"pow: x just below 1, huge y: the last entry", 0, pow, 0x1.fffffffffffffp-1, -0x1p62, 0x1.9476504ba85f9p+738, 0},
    {"pow: x just above 1, huge y: the first entry", 0, pow, 0x1.0000000000001p+0, 0x1p61, 0x1.9476504ba839ap+738, 0},
    {"pow: x at the top of the first entry", 0, pow, 0x1.00fffffffffffp+0, -0x1.5p17, 0x1.5138b9e00e29ep-968, 0},
    {"pow: x below sqrt(2), the last entry of no whole part", 0, pow, 0x1.69fffffffffffp+0, 1000.5, 0x1.11940be92868ap+500, 0},
    {"pow: x above sqrt(2), the first entry of a whole part", 0, pow, 0x1.6a00000000000p+0, -1000.5, 0x1.df1a314b0a065p-501, 0},
    {"pow: x at the bottom of the last entry", 0, pow, 0x1.ff00000000000p+0, -1023.25, 0x1.8ddaaeded8428p-1021, 0},
    {"pow: a subnormal x", 0, pow, 0x0.0000000000001p-1022, -0.75, 0x1.6a09e667f3bcdp+805, 0},
    {"pow: near the overflow threshold", 0, pow, 10, 308.25, 0x1.fa788589d81d3p+1023, 0},
    {"pow: below the least subnormal by a half", 0, pow, 0.5, 1075, 0, ERANGE},
    {"pow: rounding up to the least subnormal", 0, pow, 0.5, 1074.5, 0x0.0000000000001p-1022, ERANGE},
    /* The exponent at the edge of an entry of 2^(j/64): f = (j + 1/2)/64. */
    {"pow(2, 100.5/64)", 0, pow, 2, 1.5703125, 0x1.7c1ed0130c132p+1, 0},
    {"pow(2, -1074 + 1/128)", 0, pow, 2, -1073.9921875, 0x0.0000000000001p-1022, ERANGE},
    {"pow(0.5, -1024 + 1/128): finite", 0, pow, 0.5, -1023.9921875, 0x1.fd3c22b8f71f1p+1023, 0},
    {"pow: tiny y", 0, pow, 3, 1e-300, 0x1.0000000000000p+0, 0},
    {"pow: y far beyond the range, x above 1", 0, pow, 0x1.0000000000001p+0, 1e300, INF, ERANGE},
    {"pow: y far beyond the range, x below 1", 0, pow, 0.999, 1e300, 0, ERANGE},
    /* Hyperbolic functions. */
    {"cosh(1)", cosh, 0, 1, 0, 0x1.8b07551d9f550p+0, 0},
    {"sinh(-2)", sinh, 0, -2, 0, -0x1.d03cf63b6e19fp+1, 0},
    {"tanh(0.5)", tanh, 0, 0.5, 0, 0x1.d9353d7568af3p-2, 0},
    {"sinh(1e-300)", sinh, 0, 1e-300, 0, 1e-300, 0},
    {"tanh(-30)", tanh, 0, -30, 0, -1, 0},
    {"cosh(711)", cosh, 0, 711, 0, INF, ERANGE},
    {"sinh(-711)", sinh, 0, -711, 0, -INF, ERANGE},
    {"sinh(710): finite, beyond e^x's range", sinh, 0, 710, 0, 0x1.3e21a464507f9p+1023, 0},
    /* Roots. */
    {"sqrt(2)", sqrt, 0, 2, 0, 0x1.6a09e667f3bcdp+0, 0},
    {"sqrt(-0)", sqrt, 0, -0.0, 0, -0.0, 0},
    {"sqrt(-1)", sqrt, 0, -1, 0, NAN_, EDOM},
    {"sqrt(the least subnormal)", sqrt, 0, 0x0.0000000000001p-1022, 0, 0x1p-537, 0},
    {"hypot(3, 4)", 0, hypot, 3, 4, 5, 0},
    {"hypot(1.5e308, 1.5e308)", 0, hypot, 1.5e308, 1.5e308, INF, ERANGE},
    {"hypot(1e308, 1e308): finite", 0, hypot, 1e308, 1e308, 0x1.92c80954c51f5p+1023, 0},
    {"hypot(1e300, 1e300)", 0, hypot, 1e300, 1e300, 0x1.0e4d50f99b211p+997, 0},
    {"hypot(nan, -inf)", 0, hypot, NAN_, -INF, INF, 0},
    /* Exact functions. */
    {"floor(-0.5)", floor, 0, -0.5, 0, -1, 0},
    {"floor(-0)", floor, 0, -0.0, 0, -0.0, 0},
    {"floor(2^52 + 1)", floor, 0, 0x1.0000000000001p52, 0, 0x1.0000000000001p52, 0},
    {"floor(2^51 + 0.5)", floor, 0, 0x1.0000000000001p51, 0, 0x1p51, 0},
    {"ceil(-0.5)", ceil, 0, -0.5, 0, -0.0, 0},
    {"ceil(1 - 2^-53)", ceil, 0, 0x1.fffffffffffffp-1, 0, 1, 0},
    {"ceil(-inf)", ceil, 0, -INF, 0, -INF, 0},
    {"fabs(-0)", fabs, 0, -0.0, 0, 0.0, 0},
    {"fabs(-inf)", fabs, 0, -INF, 0, INF, 0},
    {"fmod(5.5, 2)", 0, fmod, 5.5, 2, 1.5, 0},
    {"fmod(-5.5, 2)", 0, fmod, -5.5, 2, -1.5, 0},
    {"fmod(1e300, 7)", 0, fmod, 1e300, 7, 1, 0},
    {"fmod(-1e300, 0.1)", 0, fmod, -1e300, 0.1, -0x1.d66e81bc37800p-14, 0},
    {"fmod(subnormals)", 0, fmod, 0x0.0000000000007p-1022, 0x0.0000000000002p-1022, 0x0.0000000000001p-1022, 0},
    {"fmod(3, inf)", 0, fmod, 3, INF, 3, 0},
    {"fmod(1, 0)", 0, fmod, 1, 0, NAN_, EDOM},
    {"fmod(inf, 1)", 0, fmod, INF, 1, NAN_, EDOM},
    {"fmod(-7, -3)", 0, fmod, -7, -3, -1, 0},
    {"fmod(-0, 3)", 0, fmod, -0.0, 3, -0.0, 0},
    {"fmod(DBL_MAX, the least subnormal)", 0, fmod, 0x1.fffffffffffffp+1023, 0x0.0000000000001p-1022, 0, 0},
    {"fmod(1, -0)", 0, fmod, 1, -0.0, NAN_, EDOM},
    {"fmod(nan, 0)", 0, fmod, NAN_, 0, NAN_, 0},
};

int main(void) {
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    double got;
    test_case(cases[i].what);
    // A call that succeeds leaves errno alone, so without this a row expecting 0 would see the
    // error of an earlier row.
    errno = 0;
    got = cases[i].f1 ? cases[i].f1(cases[i].x) : cases[i].f2(cases[i].x, cases[i].y);
    // CHECK yields its outcome, so the patterns are written just for a mismatch.
    if (!CHECK(same(cases[i].expect, got))) {
      test_out("    expected bits ");
      // The cast makes a pattern with the top bit set negative: -0.0 becomes the smallest long
      // long.
      test_out_long((long long)bits(cases[i].expect));
      test_out(", got ");
      test_out_long((long long)bits(got));
      test_out("\n");
    }
    CHECK_INT(cases[i].error, errno);
  }
  test_case("HUGE_VAL is the overflow value");
  // 1000 is well past the largest argument with a finite result, about 709.78, so this is an
  // overflow by a wide margin.
  CHECK(same(HUGE_VAL, exp(1000)));
  return test_end();
}
