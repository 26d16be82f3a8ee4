// Writing out line-buffered output, and the exit-time flush of every stream.
#include "stdio/stream.h"

extern "C" {

void _flushlbf(void) {
  for (stdio::Link* l = &__first_link; l != nullptr; l = l->next)
    for (FILE *f = l->iobs, *e = l->iobs + l->count; f < e; ++f)
      if (stdio::exactly(f, _IOWRT | _IOLBF, _IOWRT | _IOLBF)) fflush(f);
}

void _cleanup(void) { fflush(nullptr); }
}
