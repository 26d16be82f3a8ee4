// Loading a compiled zone file: one open, one read of at most 8192 bytes
// into a buffer on the stack, one close, then checks and decoding into the
// zone-file record. Only the first (32-bit) data block is read.
//
// The file loaded last is not read again while it is unchanged: the
// status call on the path (through the same path mapping as the open)
// must give the device, inode, size and modification and change times it
// gave just before that file was read. Any write, replacement, removal or
// change of mode gives the path's file a new change time, which no program
// can set back, so a matching status means the same contents. The gap is a
// change stamped with the same time as the status taken before the read,
// which timestamps of coarse granularity allow; so the status is kept only
// when the change time lies more than two whole seconds before the clock
// read just ahead of it, and a file changed more recently is read at every
// call until it has been quiet that long.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "frame/status.h"
#include "time/zone_state.h"
#include "time/zone_walk.h"

namespace amber::dates {

namespace {

constexpr char zone_dir[] = "/usr/lib/locale/TZ";
constexpr usize read_limit = 8192;
constexpr usize header_size = 44;  // 32 unread bytes, then three counts
constexpr int readable = 4;  // _access mode: read permission
constexpr time_t quiet_seconds = 2;  // the coarsest timestamp step, FAT's
static_assert(header_size + 5 * max_times + 6 * max_types + max_chars <=
              read_limit);

i32 be32(const u8* p) {
  return static_cast<i32>(u32{p[0]} << 24 | u32{p[1]} << 16 | u32{p[2]} << 8 |
                          u32{p[3]});
}

template <typename T> void release(T*& p) {
  if (p) _libc_free(p);
  p = nullptr;
}

void release_arrays(ZoneFile& z) {
  release(z.times);
  release(z.type_of);
  release(z.types);
  release(z.chars);
}

template <typename T> T* zeroed(i32 count) {
  return static_cast<T*>(_libc_calloc(static_cast<usize>(count), sizeof(T)));
}

// The path of a zone name, built in `joined` when it is relative, or null
// when it is too long; `check` says whether the real user's read
// permission must be tested.
const char* zone_path(const char* name, char (&joined)[path_size], bool& check) {
  check = true;
  if (name[0] == '/') return name;
  const usize n = strlen(name);
  constexpr usize dir_len = sizeof zone_dir - 1;
  if (dir_len + n + 1 >= path_size) return nullptr;
  memcpy(joined, zone_dir, dir_len);
  joined[dir_len] = '/';
  memcpy(joined + dir_len + 1, name, n + 1);
  // A relative name may still leave the directory through "..".
  check = strchr(name, '.') != nullptr;
  return joined;
}

// The status of the file at path; errno is kept when there is none.
bool identify(const char* path, FileIdentity& id) {
  const int saved = errno;
  struct stat st;
  if (_stat(path, &st) != 0) {
    errno = saved;
    return false;
  }
  id = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
  return true;
}

bool same_time(const timestruc_t& a, const timestruc_t& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool same(const FileIdentity& a, const FileIdentity& b) {
  return a.dev == b.dev && a.ino == b.ino && a.size == b.size &&
         same_time(a.mtime, b.mtime) && same_time(a.ctime, b.ctime);
}

// Whether the file at path is the one loaded last, unchanged.
bool unchanged(const char* path) {
  const LoadedFile& f = zone.file;
  FileIdentity now;
  return f.valid && strcmp(f.path, path) == 0 && identify(path, now) &&
         same(now, f.id);
}

// Reads the file into buf: the byte count, or -1.
int read_file(const char* path, u8 (&buf)[read_limit]) {
  const int fd = _open(path, O_RDONLY);
  if (fd == -1) return -1;
  const int n = _read(fd, buf, read_limit);
  if (_close(fd) != 0 || n < static_cast<int>(header_size)) return -1;
  return n;
}

// Checks and decodes the n bytes read into zone.loaded: 0, or -1.
int decode(const u8* buf, int n) {
  const i32 timecnt = be32(buf + 32), typecnt = be32(buf + 36),
            charcnt = be32(buf + 40);
  if (timecnt < 0 || timecnt > max_times || typecnt < 1 ||
      typecnt > max_types || charcnt < 0 || charcnt > max_chars)
    return -1;
  const u8* times = buf + header_size;
  const u8* type_of = times + 4 * timecnt;
  const u8* types = type_of + timecnt;
  const u8* chars = types + 6 * typecnt;
  if (chars + charcnt > buf + n) return -1;

  ZoneFile& z = *zone.loaded;
  release_arrays(z);
  if (timecnt > 0) {
    z.times = zeroed<i32>(timecnt);
    z.type_of = zeroed<u8>(timecnt);
  }
  z.types = zeroed<ZoneType>(typecnt);
  z.chars = zeroed<char>(charcnt + 1);
  if ((timecnt > 0 && (!z.times || !z.type_of)) || !z.types || !z.chars) {
    release_arrays(z);
    return -1;
  }
  z.timecnt = timecnt;
  z.typecnt = typecnt;
  z.charcnt = charcnt;

  for (i32 i = 0; i < timecnt; ++i) z.times[i] = be32(times + 4 * i);
  if (timecnt > 0) memcpy(z.type_of, type_of, static_cast<usize>(timecnt));
  for (i32 i = 0; i < typecnt; ++i) {
    const u8* rec = types + 6 * i;
    z.types[i] = {be32(rec), rec[4], rec[5]};
  }
  memcpy(z.chars, chars, static_cast<usize>(charcnt));
  z.chars[charcnt] = '\0';

  for (i32 i = 0; i < timecnt; ++i)
    if (z.type_of[i] >= typecnt) return -1;
  for (i32 i = 0; i < typecnt; ++i)
    if (z.types[i].abbrind >= charcnt) return -1;
  return 0;
}

// Reads and decodes the file at path, remembering its status from just
// before the read when the file had been quiet long enough.
int reload(const char* path) {
  LoadedFile& f = zone.file;
  f.valid = false;
  const time_t now = ::time(nullptr);
  FileIdentity id;
  const bool known = identify(path, id);
  u8 buf[read_limit];
  const int n = read_file(path, buf);
  if (n < 0 || decode(buf, n) != 0) return -1;
  build_walk(*zone.loaded);
  if (known && id.ctime.tv_sec < now - quiet_seconds) {
    memcpy(f.path, path, strlen(path) + 1);
    f.id = id;
    f.valid = true;
  }
  return 0;
}

}  // namespace

int tzload(const char* name) {
  if (!zone.loaded) {
    zone.loaded = zeroed<ZoneFile>(1);
    if (!zone.loaded) return -1;
  }
  char joined[path_size];
  bool check;
  const char* path = zone_path(name, joined, check);
  if (!path) return -1;
  if (check && _access(path, readable) != 0) return -1;
  if (unchanged(path)) return 0;
  return reload(path);
}

}  // namespace amber::dates
