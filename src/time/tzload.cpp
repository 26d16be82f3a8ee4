// Loading a compiled zone file: one open, one read of at most 8192 bytes
// into a buffer on the stack, one close, then checks and decoding into the
// zone-file record. Only the first (32-bit) data block is read.
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "time/zone_state.h"

namespace amber::dates {

namespace {

constexpr char zone_dir[] = "/usr/lib/locale/TZ";
constexpr usize path_size = 1024;
constexpr usize read_limit = 8192;
constexpr usize header_size = 44;  // 32 unread bytes, then three counts
constexpr i32 max_times = 370, max_types = 256, max_chars = 50;
constexpr int readable = 4;  // _access mode: read permission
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

// Reads the file into buf: the byte count, or -1.
int read_file(const char* name, u8 (&buf)[read_limit]) {
  char joined[path_size];
  const char* path = name;
  bool check = true;
  if (name[0] != '/') {
    const usize n = strlen(name);
    constexpr usize dir_len = sizeof zone_dir - 1;
    if (dir_len + n + 1 >= path_size) return -1;
    memcpy(joined, zone_dir, dir_len);
    joined[dir_len] = '/';
    memcpy(joined + dir_len + 1, name, n + 1);
    path = joined;
    // A relative name may still leave the directory through "..".
    check = strchr(name, '.') != nullptr;
  }
  if (check && _access(path, readable) != 0) return -1;
  const int fd = _open(path, O_RDONLY);
  if (fd == -1) return -1;
  const int n = _read(fd, buf, read_limit);
  if (_close(fd) != 0 || n < static_cast<int>(header_size)) return -1;
  return n;
}

}  // namespace

int tzload(const char* name) {
  if (!zone.loaded) {
    zone.loaded = zeroed<ZoneFile>(1);
    if (!zone.loaded) return -1;
  }
  u8 buf[read_limit];
  const int n = read_file(name, buf);
  if (n < 0) return -1;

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

}  // namespace amber::dates
