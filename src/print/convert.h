// The converters: each turns one directive and its argument into segments.
#pragma once

#include "print/directive.h"
#include "support/export.h"

extern "C" AMBER_PRIVATE int _lowdigit(long* value);

namespace print {

// d, i, u, o, x, X, p: the argument word `raw`; the body is written
// backward ending at `digits_end`.
void convert_integer(directive& d, u32 raw, segments& s, char* digits_end);

// c, %, C and s. `work` receives a multibyte character.
void convert_char(const directive& d, int c, segments& s, char* work);
void convert_wide_char(int wc, segments& s, char* work);
void convert_string(const directive& d, const char* str, segments& s);

}  // namespace print
