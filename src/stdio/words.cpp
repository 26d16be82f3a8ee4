// Reading and writing machine words through the character path.
#include "stdio/stream.h"

using namespace stdio;

extern "C" {

int _getw(FILE* f) {
  int w = 0;
  auto* p = reinterpret_cast<byte*>(&w);
  for (usize i = 0; i < sizeof w && !has(f, _IOEOF | _IOERR); ++i)
    p[i] = byte(get_char(f));
  // A stored word equal to EOF looks like failure; only the stream's flags tell them apart.
  return has(f, _IOEOF | _IOERR) ? EOF : w;
}

int _putw(int w, FILE* f) {
  auto* p = reinterpret_cast<const byte*>(&w);
  for (usize i = 0; i < sizeof w; ++i)
    if (put_char(p[i], f) == EOF) break;
  // The flag is not cleared here, so an earlier error also gives nonzero.
  return f->_flag & _IOERR;
}
}
AMBER_WEAK_ALIAS(_getw, getw);
AMBER_WEAK_ALIAS(_putw, putw);
