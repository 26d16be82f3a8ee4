// abs and labs; the most negative value comes back unchanged.
#include <stdlib.h>

extern "C" int abs(int i) { return i < 0 ? int(0u - unsigned(i)) : i; }
extern "C" long labs(long i) { return i < 0 ? long(0ul - (unsigned long)i) : i; }
