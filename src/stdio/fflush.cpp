// Writing out a stream's pending output, or giving back its unread input.
#include "stdio/host.h"
#include "stdio/stream.h"

using namespace stdio;

namespace {

int flush_one(FILE* f) {
  if (has(f, _IOWRT)) {
    int r = 0;
    if (f->_base != nullptr && f->_ptr > f->_base) r = _xflsbuf(f);
    if (has(f, _IORW)) {
      f->_flag &= u8(~_IOWRT);
      f->_cnt = 0;
    }
    return r;
  }
  // Move the descriptor back over the unread bytes (a pipe or terminal
  // cannot seek, which is harmless here).
  _lseek(f->_file, -f->_cnt, SEEK_CUR);
  f->_ptr = f->_base;
  f->_cnt = 0;
  if (has(f, _IORW)) f->_flag &= u8(~_IOREAD);
  return 0;
}

}  // namespace

extern "C" int fflush(FILE* f) {
  if (f != nullptr) return flush_one(f);
  int r = 0;
  for (Link* l = &__first_link; l != nullptr; l = l->next)
    for (FILE *s = l->iobs, *e = l->iobs + l->count; s < e; ++s)
      if (has(s, _IOWRT)) r |= flush_one(s);
  return r;
}
