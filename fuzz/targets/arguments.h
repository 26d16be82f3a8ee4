/* The argument lists of the format targets: FUZZ_ARGUMENTS words, all the
   same. fuzz_bounded() skips the formats that would take arguments beyond
   them or make output that no caller could bound: these the engines do not
   check, by design. */
#ifndef AMBER_FUZZ_ARGUMENTS_H
#define AMBER_FUZZ_ARGUMENTS_H

enum { fuzz_arguments = 80 };

#define FUZZ_W10(w) w, w, w, w, w, w, w, w, w, w
#define FUZZ_WORDS(w) FUZZ_W10(w), FUZZ_W10(w), FUZZ_W10(w), FUZZ_W10(w), \
                      FUZZ_W10(w), FUZZ_W10(w), FUZZ_W10(w), FUZZ_W10(w)

/* False for a format with a width, precision or argument number over four
   digits, an argument number beyond half the words, a '$' without digits
   before it (its number would come from a '*' argument), or more
   directives after its highest argument number than words remain. */
static int fuzz_bounded(const char *f) {
  unsigned digits = 0, directives = 0;
  unsigned long number = 0, highest = 0;
  for (; *f; f++) {
    if (*f >= '0' && *f <= '9') {
      if (++digits > 4) return 0;
      number = number * 10 + (unsigned)(*f - '0');
      continue;
    }
    if (*f == '$') {
      if (digits == 0 || number > fuzz_arguments / 2) return 0;
      if (number > highest) highest = number;
    }
    if (*f == '%' || *f == '*') directives++;
    digits = 0;
    number = 0;
  }
  return highest + directives < fuzz_arguments - 4;
}

#endif
