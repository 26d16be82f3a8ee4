// The floating conversions e, E, f, g, G: the argument (8 bytes, or 12 with
// 'L') is read as words, infinities and NaNs are printed from their bits,
// and finite values take their digits from the decimal converters.
#pragma once

#include "print/arguments.h"
#include "print/directive.h"
#include "print/output.h"

namespace print {

bool store_float(output& o, directive& d, arguments& args);

}  // namespace print
