// build-flags: -fno-builtin
/* Floating fields: what text a field takes (point, exponent, sign, blank,
   width), the size it stores, and the exponent look-ahead of up to three
   characters given back across refills of a pipe. */
#include "harness.h"
#include "pipe_source.h"

struct float_case {
  const char *input;
  const char *format; /* a floating conversion, then %s for what is left */
  char kind;          /* f float, d double, L long double */
  int result;
  long double value;
  const char *rest;
};

static const struct float_case cases[] = {
  {"1e+", "%f%s", 'f', 2, 1, "e+"},
  {"1.5e3", "%lf%s", 'd', 1, 1500, ""},
  {".5", "%f%s", 'f', 1, 0.5, ""},
  {".", "%f%s", 'f', -1, 0, ""},
  {"-.", "%f%s", 'f', -1, 0, ""},
  {"x", "%f%s", 'f', 0, 0, ""},
  {"-2.5 z", "%lf%s", 'd', 2, -2.5, "z"},
  {"+.25e-1x", "%lf%s", 'd', 2, 0.025, "x"},
  {"3.e2x", "%lf%s", 'd', 2, 300, "x"},
  {"1.2.3", "%lf%s", 'd', 2, 1.2, ".3"},
  {"1e5e6", "%lf%s", 'd', 2, 1e5, "e6"},
  {"1E5", "%lf%s", 'd', 1, 1e5, ""},
  {"e5", "%lf%s", 'd', 0, 0, ""},
  {"1ex", "%lf%s", 'd', 2, 1, "ex"},
  {"1e-x", "%lf%s", 'd', 2, 1, "e-x"},
  /* In the compatibility mode a blank may stand for the exponent's sign;
     both conversions see the same number and no character is lost. */
  {"1e 5x", "%lf%s", 'd', 2, 1e5, "x"},
  {"1e 5x", "%Lf%s", 'L', 2, 1e5L, "x"},
  {"1e -5", "%lf%s", 'd', 2, 1, "e"},
  /* The width counts every character once. */
  {"1e5", "%3lf%s", 'd', 1, 1e5, ""},
  {"1e5", "%2lf%s", 'd', 2, 1, "e5"},
  {"1e+5", "%4lf%s", 'd', 1, 1e5, ""},
  {"1e+5", "%3lf%s", 'd', 2, 1, "e+5"},
  {"-1.25e+10", "%5lf%s", 'd', 2, -1.25, "e+10"},
  {"-5", "%1f%s", 'f', 0, 0, ""},
  /* Sizes: L a long double, h and none a float, upper case a double. */
  {"1.25", "%Le%s", 'L', 1, 1.25L, ""},
  {"0.1", "%Lg%s", 'L', 1, 0.1L, ""},
  {"2.5", "%hf%s", 'f', 1, 2.5, ""},
  {"2.5", "%E%s", 'd', 1, 2.5, ""},
  {"2.5", "%G%s", 'd', 1, 2.5, ""},
  {"-0.75", "%F%s", 'd', 1, -0.75, ""},
};

static long double magnitude(long double v) { return v < 0 ? -v : v; }

static void check_value(long double expected, long double got, char kind) {
  long double tolerance = kind == 'f' ? 1e-6L : kind == 'd' ? 1e-15L : 1e-18L;
  if (!CHECK(magnitude(got - expected) <= tolerance * magnitude(expected))) {
    test_out("    expected ");
    test_out_long((long long)(expected * 1000000));
    test_out(" millionths, got ");
    test_out_long((long long)(got * 1000000));
    test_out("\n");
  }
}

static void table(void) {
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    const struct float_case *c = &cases[i];
    float f = 0;
    double d = 0;
    long double l = 0;
    char rest[16] = "";
    void *target = c->kind == 'f' ? (void *)&f : c->kind == 'd' ? (void *)&d : (void *)&l;
    int r;
    test_case(c->input);
    r = sscanf(c->input, c->format, target, rest);
    CHECK_INT(c->result, r);
    check_value(c->value, c->kind == 'f' ? f : c->kind == 'd' ? d : l, c->kind);
    CHECK_STR(c->rest, rest);
  }
  test_case(0);
}

/* The exponent look-ahead ('e', sign, the character after) comes back in
   order wherever the refills fall. */
static void across_refills(void) {
  static const char *const texts[] = {"1e+x tail", "2e-", "3e 4z", "5E+"};
  static const double values[] = {1, 2, 3e4, 5};
  static const char *const firsts[] = {"e+x", "e-", "z", "E+"};
  unsigned t, pad;
  int mode;
  for (t = 0; t < 4; t++)
    for (mode = 0; mode < buffer_modes; mode++)
      for (pad = 0; pad < 8; pad++) {
        char text[32], first[16] = "", rest[16];
        double v = -1;
        FILE *f;
        memset(text, ' ', pad);
        strcpy(text + pad, texts[t]);
        f = pipe_source(text, mode);
        test_case(mode_names[mode]);
        CHECK_INT(2, fscanf(f, "%lf%s", &v, first));
        check_value(values[t], v, 'd');
        CHECK_STR(firsts[t], first);
        rest_of(f, rest, sizeof rest);
        CHECK_STR(t == 0 ? " tail" : "", rest);
        fclose(f);
      }
  test_case(0);
}

int main(void) {
  table();
  across_refills();
  return test_end();
}
