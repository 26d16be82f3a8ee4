// _mkarglst records where each of the first 30 arguments starts, from one
// walk over the format; _getarg steps on from the 30th to any later one.
#include "print/argument_kinds.h"

using print::kind;

extern "C" void _mkarglst(const char* format, __builtin_va_list args,
                          __builtin_va_list* table) {
  kind kinds[print::table_entries] = {};
  print::for_each_argument(format, [&](long index, kind k) {
    if (index < print::table_entries) kinds[index] = k;
  });
  // Every entry is filled, those the format never names as ints, so that
  // any argument number reaches a computed position.
  char* position = args;
  for (int i = 0; i < print::table_entries; ++i) {
    table[i] = position;
    position += print::size_of(kinds[i]);
  }
}

extern "C" void _getarg(const char* format, __builtin_va_list* position, int n) {
  // The kinds are learned a window of arguments at a time; arguments that no
  // directive names are ints and are stepped over without a rescan.
  constexpr long window = 64;
  char* p = *position;
  long index = print::table_entries - 1;
  const long target = long(n) - 1;
  while (index < target) {
    kind kinds[window] = {};
    long next_named = target;
    print::for_each_argument(format, [&](long i, kind k) {
      if (i >= index && i < index + window) kinds[i - index] = k;
      else if (i >= index + window && i < next_named) next_named = i;
    });
    for (long j = 0; j < window && index < target; ++j, ++index)
      p += print::size_of(kinds[j]);
    if (index < next_named) {
      p += 4 * (next_named - index);
      index = next_named;
    }
  }
  *position = p;
}
