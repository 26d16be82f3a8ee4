// Lookups in the name files.
#include "security/name_file.h"

#include <string.h>

namespace amber::security {

const char* NameFile::record(u32 n) {
  if (n - first_ >= count_) {
    count_ = 0;
    int got = file_.read_at(u64{n} * name_record, block_, sizeof block_);
    if (got < static_cast<int>(name_record)) return nullptr;
    first_ = n;
    count_ = static_cast<unsigned>(got) / name_record;
  }
  return block_ + (n - first_) * name_record;
}

u32 NameFile::number_of(const char* name, unsigned length, u32 limit) {
  // Names to look up have at most 30 characters, so the record holds the
  // terminating NUL that makes the match exact.
  if (length >= name_record) return 0;
  for (u32 n = 1; n <= limit; ++n) {
    const char* r = record(n);
    if (!r) return 0;
    if (r[length] == '\0' && memcmp(r, name, length) == 0) return n;
  }
  return 0;
}

bool NameFile::name_of(u32 n, Name& out) {
  if (n == 0) return false;
  const char* r = record(n);
  if (!r || r[0] == '\0') return false;
  const void* end = memchr(r, '\0', name_record);
  out.text = r;
  out.length = end ? static_cast<unsigned>(static_cast<const char*>(end) - r)
                   : name_record;
  return true;
}

}  // namespace amber::security
