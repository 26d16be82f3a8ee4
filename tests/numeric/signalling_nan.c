// build-flags: -fno-builtin
/* A signalling NaN reaches the floating-point utilities as raw words, so no
   x87 load in the caller quiets it first: each utility must see it, report
   EDOM where it reports NaNs, and return the quieted NaN. */
#include "harness.h"
#include <errno.h>

typedef unsigned long long bits;

double scalb_words(unsigned low, unsigned high, double n) __asm__("scalb");
double logb_words(unsigned low, unsigned high) __asm__("logb");
double nextafter_words(unsigned xlow, unsigned xhigh, unsigned ylow, unsigned yhigh)
    __asm__("nextafter");
int isnand_words(unsigned low, unsigned high) __asm__("isnand");
int isnan_words(unsigned low, unsigned high) __asm__("isnan");
int isnanl_words(unsigned low, unsigned high, unsigned sign_exponent) __asm__("isnanl");

static bits bits_of(double x) {
  union { double d; bits b; } u;
  u.d = x;
  return u.b;
}

#define CHECK_BITS(expected, value) CHECK_INT((long long)(expected), (long long)bits_of(value))

struct nan_case {
  const char *name;
  unsigned high, low; /* a signalling NaN */
  bits quiet;         /* the same NaN with its quiet bit set */
  bits unsigned_quiet;
};

static const struct nan_case cases[] = {
  {"low word", 0x7ff00000u, 0x00000001u, 0x7ff8000000000001ULL, 0x7ff8000000000001ULL},
  {"high word", 0x7ff7ffffu, 0x00000000u, 0x7fffffff00000000ULL, 0x7fffffff00000000ULL},
  {"negative", 0xfff00000u, 0x12345678u, 0xfff8000012345678ULL, 0x7ff8000012345678ULL},
};

int main(void) {
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    const struct nan_case *c = &cases[i];
    test_case_name = c->name;

    errno = 0;
    CHECK_BITS(c->quiet, scalb_words(c->low, c->high, 3.0));
    CHECK_INT(EDOM, errno);
    errno = 0; /* a count out of range must not hide the NaN */
    CHECK_BITS(c->quiet, scalb_words(c->low, c->high, 3e9));
    CHECK_INT(EDOM, errno);

    errno = 0;
    CHECK_BITS(c->unsigned_quiet, logb_words(c->low, c->high));
    CHECK_INT(EDOM, errno);

    errno = 0;
    CHECK_BITS(c->quiet, nextafter_words(c->low, c->high, 0, 0x3ff00000u));
    CHECK_INT(EDOM, errno);
    errno = 0;
    CHECK_BITS(c->quiet, nextafter_words(0, 0x3ff00000u, c->low, c->high));
    CHECK_INT(EDOM, errno);

    CHECK_INT(1, isnand_words(c->low, c->high));
    CHECK_INT(1, isnan_words(c->low, c->high));
  }
  test_case_name = 0;

  /* Long double: integer bit set, quiet bit clear, fraction nonzero. */
  CHECK_INT(1, isnanl_words(1, 0x80000000u, 0x7fff));
  CHECK_INT(1, isnanl_words(0, 0xbfffffffu, 0xffff));
  CHECK_INT(0, isnanl_words(0, 0x80000000u, 0x7fff)); /* infinity */
  return test_end();
}
