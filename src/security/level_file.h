// The four level files, and a read-only descriptor on one of them that is
// closed when it goes out of scope.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "support/types.h"

namespace amber::security {

inline constexpr char class_file[] = "/etc/security/mac/ltf.class";
inline constexpr char category_file[] = "/etc/security/mac/ltf.cat";
inline constexpr char alias_file[] = "/etc/security/mac/ltf.alias";
inline constexpr char level_database[] = "/etc/security/mac/lid.internal";

// The largest offset a seek can reach: records whose start lies beyond it
// are beyond every file, never at a wrapped offset.
inline constexpr u64 max_offset = 0x7fffffff;

class LevelFile {
 public:
  explicit LevelFile(const char* path) : fd_(_open(path, O_RDONLY, 0)) {}
  ~LevelFile() {
    if (fd_ >= 0) _close(fd_);
  }
  LevelFile(const LevelFile&) = delete;
  LevelFile& operator=(const LevelFile&) = delete;

  bool is_open() const { return fd_ >= 0; }

  // Reads up to size bytes starting at offset; the count read, or -1 when
  // the seek or the read fails or the offset is out of reach.
  int read_at(u64 offset, void* buf, unsigned size) {
    if (offset > max_offset) return -1;
    if (_lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return -1;
    return _read(fd_, buf, size);
  }

  // Reads on from the current position.
  int read_next(void* buf, unsigned size) { return _read(fd_, buf, size); }

 private:
  int fd_;
};

}  // namespace amber::security
