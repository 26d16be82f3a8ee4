// Closing a stream and freeing its record.
#include <stdlib.h>

#include "stdio/host.h"
#include "stdio/stream.h"

using namespace stdio;

extern "C" int fclose(FILE* f) {
  if (f == nullptr || f->_flag == 0) return EOF;
  int r = 0;
  if (exactly(f, _IONBF | _IOWRT, _IOWRT)) r = fflush(f);
  if (_close(f->_file) < 0) r = EOF;
  // The allocation starts 4 bytes before _base, so that address is freed.
  if (has(f, _IOMYBUF) && f->_base != nullptr) _libc_free(f->_base - reserve);
  f->_base = f->_ptr = nullptr;
  f->_cnt = 0;
  // Zero frees the record for _findiop and makes another fclose return EOF.
  f->_flag = 0;
  return r;
}
