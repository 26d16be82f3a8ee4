// The versioned status calls: Linux's 64-bit status record translated into
// this system's version-2 record.
#include <errno.h>
#include <sys/stat.h>

#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "root/root.h"
#include "trace/trace.h"

using namespace host;

namespace host {
namespace {

// The kernel writes straight into this record, so field order and widths are fixed; packed rules
// out padding. The inode number appears twice, and translate uses the 64-bit one at the end, not
// short_ino.
struct linux_stat64 {
  unsigned long long st_dev;
  unsigned char pad0[4];
  unsigned long short_ino;
  unsigned int st_mode;
  unsigned int st_nlink;
  unsigned long st_uid;
  unsigned long st_gid;
  unsigned long long st_rdev;
  unsigned char pad3[4];
  long long st_size;
  unsigned long st_blksize;
  unsigned long long st_blocks;
  unsigned long st_atime_sec, st_atime_nsec;
  unsigned long st_mtime_sec, st_mtime_nsec;
  unsigned long st_ctime_sec, st_ctime_nsec;
  unsigned long long st_ino;
} __attribute__((packed));
static_assert(sizeof(linux_stat64) == 96);

// Linux's device number into the system's 32-bit form: 14 bits of major
// number above 18 bits of minor number.
dev_t system_dev(unsigned long long d) {
  // Linux splits both numbers: the low 12 bits of the major sit at bit 8 and the low 8 bits of the
  // minor at bit 0, with the rest higher up. For 0x10082c the major is 8 and the minor 0x2c |
  // 0x100 = 300, giving (8 << 18) | 300 = 0x20012c.
  unsigned major = ((d >> 8) & 0xfff) | ((d >> 32) & ~0xfffu);
  unsigned minor = (d & 0xff) | ((d >> 12) & ~0xffu);
  return (static_cast<dev_t>(major & 0x3fff) << 18) | (minor & 0x3ffff);
}

int translate(i32 raw, const linux_stat64& l, struct stat* buf) {
  // This must come first: after a failed call the record was never filled in, and the callers
  // leave it uninitialised.
  if (failed(raw)) return fail(raw);
  // Sizes and inode numbers that the narrower fields cannot hold are refused, not truncated: a
  // file of 0x7fffffff bytes passes, one byte more gives EOVERFLOW. The caller's buffer is
  // untouched on this path.
  if (l.st_size > 0x7fffffffLL || l.st_ino > 0xffffffffULL) {
    errno = EOVERFLOW;
    return -1;
  }
  // Built in a zeroed local and copied out in one step, so members not set below reach the caller
  // as zero.
  struct stat out{};
  out.st_dev = system_dev(l.st_dev);
  out.st_ino = static_cast<ino_t>(l.st_ino);
  out.st_mode = l.st_mode;
  out.st_nlink = l.st_nlink;
  out.st_uid = static_cast<uid_t>(l.st_uid);
  out.st_gid = static_cast<gid_t>(l.st_gid);
  out.st_rdev = system_dev(l.st_rdev);
  out.st_size = static_cast<off_t>(l.st_size);
  out.st_atim = {static_cast<time_t>(l.st_atime_sec), static_cast<long>(l.st_atime_nsec)};
  out.st_mtim = {static_cast<time_t>(l.st_mtime_sec), static_cast<long>(l.st_mtime_nsec)};
  out.st_ctim = {static_cast<time_t>(l.st_ctime_sec), static_cast<long>(l.st_ctime_nsec)};
  out.st_blksize = static_cast<long>(l.st_blksize);
  out.st_blocks = static_cast<blkcnt_t>(l.st_blocks);
  return user_copy(buf, &out, sizeof out) ? 0 : -1;
}

// Sets errno itself, so callers just return -1, before any system call is made.
bool bad_version(int version) {
  if (version == _STAT_VER) return false;
  errno = EINVAL;
  return true;
}

}  // namespace
}  // namespace host

extern "C" int _xstat(int version, const char* path, struct stat* buf) {
  return trace::done(__func__, [&]() -> int {
    if (bad_version(version)) return -1;
    linux_stat64 l;
    root::Path p(path);
    return translate(call(nr::stat64, p.get(), &l), l, buf);
  }(), version, trace::Path{path}, buf);
}

extern "C" int _lxstat(int version, const char* path, struct stat* buf) {
  return trace::done(__func__, [&]() -> int {
    if (bad_version(version)) return -1;
    linux_stat64 l;
    root::Path p(path);
    // Unlike _xstat, this reports on a final symbolic link itself and not on its target.
    return translate(call(nr::lstat64, p.get(), &l), l, buf);
  }(), version, trace::Path{path}, buf);
}

extern "C" int _fxstat(int version, int fd, struct stat* buf) {
  return trace::done(__func__, [&]() -> int {
    if (bad_version(version)) return -1;
    linux_stat64 l;
    return translate(call(nr::fstat64, fd, &l), l, buf);
  }(), version, fd, buf);
}

extern "C" int _xmknod(int version, const char* path, mode_t mode, dev_t dev) {
  return trace::done(__func__, [&]() -> int {
    if (bad_version(version)) return -1;
    // Undoes the packing of system_dev: major above bit 18, minor below.
    unsigned major = dev >> 18, minor = dev & 0x3ffff;
    // Linux's 32-bit device number holds majors up to 0xfff only; a larger
    // one would run into the minor's bits and name another device.
    mode_t type = mode & S_IFMT;
    // Only device nodes use the number, so other types are accepted whatever dev holds.
    if ((type == S_IFCHR || type == S_IFBLK) && major > 0xfff) {
      errno = EINVAL;
      return -1;
    }
    // The minor's low 8 bits stay in place and the rest moves above the major: major 8, minor 300
    // gives 0x2c | 0x800 | 0x100000 = 0x10082c.
    unsigned linux_dev = (minor & 0xff) | (major << 8) | ((minor & ~0xffu) << 12);
    root::Path p(path);
    return result(call(nr::mknod, p.get(), mode, linux_dev));
  }(), version, trace::Path{path}, trace::Octal{static_cast<trace::u32>(mode)}, trace::Hex{static_cast<trace::u32>(dev)});
}
