/* A long double from its three words: the significand's low and high words
   and the sign-and-exponent word, so that tests can name any bit pattern. */
#ifndef AMBER_TEST_LONG_DOUBLE_WORDS_H
#define AMBER_TEST_LONG_DOUBLE_WORDS_H

static __attribute__((unused)) long double from_words(unsigned low, unsigned high, unsigned se) {
  union { long double v; unsigned w[3]; } u;
  u.w[0] = low;
  u.w[1] = high;
  u.w[2] = se;
  return u.v;
}

#endif
