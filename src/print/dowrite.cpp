// The overflow path of the engine: a segment that does not fit in the
// buffer. A memory target has no end, so the bytes are copied on; a real
// stream is handed the bytes stored so far and the segment goes through
// fwrite.
#include "print/output.h"

extern "C" int _dowrite(const char* bytes, int count, FILE* stream, unsigned char** out) {
  if (stdio::is_memory_target(stream)) {
    __builtin_memcpy(*out, bytes, amber::usize(count));
    *out += count;
    return 1;
  }
  stream->_cnt -= int(*out - stream->_ptr);
  stream->_ptr = *out;
  _bufsync(stream, stdio::bufend(stream));
  if (fwrite(bytes, 1, amber::usize(count), stream) != amber::usize(count)) return 0;
  *out = stream->_ptr;
  return 1;
}
