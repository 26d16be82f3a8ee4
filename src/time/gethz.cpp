// _abi_gethz: the clock-tick rate from HZ when it is a string of decimal
// digits, otherwise 0.
#include <stdlib.h>
#include <time.h>

#include "ctype/table.h"

extern "C" int _abi_gethz(void) {
  const char* hz = getenv("HZ");
  if (!hz) return 0;
  for (const char* p = hz; *p; ++p)
    if (!(amber::ctype::class_of(static_cast<unsigned char>(*p)) &
          amber::ctype::class_bit::digit))
      return 0;
  return atoi(hz);
}
