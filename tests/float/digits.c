// build-flags: -fno-builtin
// memcheck: skip (valgrind computes x87 long doubles in double precision)
/* The digit engines: _abi_ecvt, _abi_fcvt, _abi_ecvtl, _abi_fcvtl and
   _gcvtl on their documented cases (ties, carries, extra digits, zeros,
   subnormals, ends of the long double range), _dtop and _ltostr. */
#include "harness.h"
#include "float/long_double_words.h"
#include <locale.h>
#include <stdlib.h>

long _dtop(double *value, int scale, int nlow, long *low, int *sign);
char *_ltostr(long value, char *end);

struct dcase {
  double value;
  int ndigit, f_mode;
  const char *digits;
  int decpt, sign;
};

static const struct dcase dcases[] = {
  {0.125, 2, 0, "12", 0, 0},      {0.375, 2, 0, "38", 0, 0},
  {2.5, 1, 0, "2", 1, 0},         {3.5, 1, 0, "4", 1, 0},
  {9.5, 1, 0, "1", 2, 0},         {9.5, 0, 0, "", 2, 0},
  {0.1, 17, 0, "10000000000000001", 0, 0},
  {1.0 / 3, 20, 0, "33333333333333331", 0, 0},
  {9223372036854775808.0, 17, 0, "92233720368547758", 19, 0},
  {4.9406564584124654e-324, 5, 0, "49407", -323, 0},
  {-1.5, 3, 0, "150", 1, 1},      {0.0, 5, 0, "00000", 1, 0},
  {-0.0, 30, 0, "00000000000000000", 1, 0},
  {123456789.0, 12, 0, "123456789000", 9, 0},
  {1.7976931348623157e308, 17, 0, "17976931348623157", 309, 0},
  {99.99, 2, 1, "9999", 2, 0},    {1.5, 0, 1, "2", 1, 0},
  {0.5, 0, 1, "", 0, 0},          {1e300, 5, 1, "10000000000000001", 301, 0},
  {1e-5, 3, 1, "1", -4, 0},       {0.0, 3, 1, "000", 1, 0},
  {-0.004, 2, 1, "", -2, 1},      {0.006, 2, 1, "1", -1, 0},
  {123.456, -3, 1, "123", 3, 0},  {123.456, 2, 0, "12", 3, 0},
  /* A 5 at the cut with more behind it, beyond the digits computed, is no
     tie: 0.68110436751143565992..., 9529699358460146 computed as
     ...1459..., 1234567890.50001 (the string ends at the 5). */
  {0.68110436751143566, 16, 0, "6811043675114357", 0, 0},
  {9529699358460146.0, 15, 0, "952969935846015", 16, 0},
  {1234567890.50001, 10, 0, "1234567891", 10, 0},
  {1234567890.50001, 0, 1, "1234567891", 10, 0},
  /* Exact ties go to the even digit, also when the point estimate was one
     low (a value in [10^k, 2 * 10^k)). */
  {12.5, 2, 0, "12", 2, 0},       {13.5, 2, 0, "14", 2, 0},
  {12.25, 3, 0, "122", 2, 0},     {12.5, 0, 1, "12", 2, 0},
};

struct lcase {
  long double value;
  int ndigit, f_mode;
  const char *digits;
  int decpt;
};

static const struct lcase lcases[] = {
  {123.456L, 2, 1, "12346", 3},   {0.7L, 0, 1, "1", 1},
  {0.007L, 2, 1, "1", -1},        {1e-30L, 2, 1, "", -29},
  {0.99999L, 2, 1, "100", 1},     {1.5L, 1, 0, "1", 1},
  {0.0L, 5, 0, "0", 1},           {-0.0L, 5, 1, "0", 1},
  {1e4000L, 20, 0, "10000000000000000000", 4001},
  {1.18973149535723176502e+4932L, 20, 0, "11897314953572317650", 4933},
  {3.64519953188247460253e-4951L, 6, 0, "364520", -4950},
  {12345.0L, 3, 0, "123", 5},     {2.0L, 20, 0, "20000000000000000000", 1},
};

struct gcase {
  long double value;
  const char *text;
};

static const struct gcase gcases[] = {
  {1e7L, "1e+7"},        {1e-5L, "1e-5"},  {12345678.0L, "1.23457e+7"},
  {0.00025L, "0.00025"}, {123.456L, "123.456"}, {-2.5L, "-2.5"},
  {0.5L, "0.5"},         {100.0L, "100"},  {0.0L, "0"}, {1.0L, "1"},
};

int main(void) {
  unsigned i;
  int decpt, sign;
  char buf[64];
  for (i = 0; i < sizeof dcases / sizeof dcases[0]; i++) {
    const struct dcase *c = &dcases[i];
    char *r;
    test_case(c->digits);
    decpt = sign = -9;
    r = c->f_mode ? _abi_fcvt(c->value, c->ndigit, &decpt, &sign)
                  : _abi_ecvt(c->value, c->ndigit, &decpt, &sign);
    CHECK_STR(c->digits, r);
    CHECK_INT(c->decpt, decpt);
    CHECK_INT(c->sign, sign);
  }
  for (i = 0; i < sizeof lcases / sizeof lcases[0]; i++) {
    const struct lcase *c = &lcases[i];
    char *r;
    test_case(c->digits);
    decpt = sign = -9;
    r = c->f_mode ? _abi_fcvtl(c->value, c->ndigit, &decpt, &sign)
                  : _abi_ecvtl(c->value, c->ndigit, &decpt, &sign);
    CHECK_STR(c->digits, r);
    CHECK_INT(c->decpt, decpt);
    CHECK_INT(0, sign);
  }
  test_case(0);
  CHECK_STR("25", _abi_ecvtl(-2.5L, 2, &decpt, &sign));
  CHECK_INT(1, sign);
  for (i = 0; i < sizeof gcases / sizeof gcases[0]; i++) {
    test_case(gcases[i].text);
    CHECK(_gcvtl(gcases[i].value, 6, buf) == buf);
    CHECK_STR(gcases[i].text, buf);
  }
  test_case(0);
  /* Specials of the long double engine. */
  CHECK_STR("NaN", _gcvtl(from_words(0, 0xc0000000u, 0x7fff), 6, buf));
  CHECK_STR("-NaN", _gcvtl(from_words(1, 0x80000000u, 0xffff), 6, buf));
  CHECK_STR("inf", _gcvtl(from_words(0, 0x80000000u, 0x7fff), 6, buf));
  decpt = sign = -9;
  CHECK_STR("-inf", _abi_ecvtl(from_words(0, 0x80000000u, 0xffff), 6, &decpt, &sign));
  CHECK_INT(-9, decpt);
  CHECK_INT(0, sign);
  /* The decimal point of the locale in _gcvtl. */
  _numeric[0] = ',';
  CHECK_STR("0,5", _gcvtl(0.5L, 6, buf));
  _numeric[0] = '.';

  /* _dtop: integer part times 10^a, low digits, the 5-to-6 mark. */
  {
    double v = 123.456;
    long low = -1;
    CHECK_INT(12346, _dtop(&v, 2, 0, &low, &sign));  /* 12345.6: a 5 with more */
    CHECK_INT(-1, low);
    CHECK_INT(0, sign);
    v = -0.125;
    CHECK_INT(12, _dtop(&v, 2, 3, &low, &sign));
    CHECK_INT(500, low);
    CHECK_INT(1, sign);
    v = 0.125;
    CHECK_INT(1, _dtop(&v, 1, 0, &low, &sign));
    v = 0.12556;
    CHECK_INT(126, _dtop(&v, 3, 0, &low, &sign));
    v = 0.125;
    CHECK_INT(125, _dtop(&v, 3, 0, &low, &sign));   /* an exact 5 stays */
    v = 4.9406564584124654e-324;
    CHECK_INT(494, _dtop(&v, 326, 0, &low, &sign));
    CHECK(v == 0.5);  /* replaced by its normalised fraction */
  }
  /* _ltostr writes backward and no terminator. */
  {
    char out[16];
    char *p;
    out[12] = 'x';
    p = _ltostr(2147483647, out + 12);
    CHECK_MEM("2147483647x", 11, p, 11);
    CHECK(p == out + 2);
    p = _ltostr(0, out + 12);
    CHECK(p == out + 11 && *p == '0');
  }
  return test_end();
}
