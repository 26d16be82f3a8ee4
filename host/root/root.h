// The system root: absolute paths resolve under $AMBER_ROOT first (unset,
// or in secure-execution mode: `/`), then through the built-in mappings,
// then as given.
#pragma once

namespace host::root {

// Room for the root prefix plus a path the kernel accepts.
inline constexpr int path_room = 4096 + 256;

// A resolved path: `get()` is the path to hand to the kernel. It points into
// the caller's buffer when the path was redirected, else at the original.
class Path {
 public:
  explicit Path(const char* path);
  Path(const Path&) = delete;
  Path& operator=(const Path&) = delete;
  const char* get() const { return path_; }

 private:
  const char* path_;
  char buf_[path_room];
};

}  // namespace host::root
