// The calling terminal's slot: the index of its entry in the login records.
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include "support/types.h"

namespace {

// A login record: only the line name and the entry type are read.
struct utmp_record {
  char user[8];
  char id[4];
  char line[12];
  amber::i16 pid;
  amber::i16 type;
  amber::i16 exit[2];
  amber::i32 time;
};
static_assert(sizeof(utmp_record) == 36);
static_assert(__builtin_offsetof(utmp_record, line) == 12);
static_assert(__builtin_offsetof(utmp_record, type) == 26);

constexpr amber::i16 init_process = 5, login_process = 6, user_process = 7;
constexpr char prefix[] = "/dev/";
constexpr amber::usize prefix_length = sizeof prefix - 1;

bool active(const utmp_record& r) {
  return r.type == init_process || r.type == login_process ||
         r.type == user_process;
}

}  // namespace

extern "C" int _abi_ttyslot() {
  const char* name = nullptr;
  for (int fd = 0; fd < 3 && !name; ++fd) name = _ttyname(fd);
  if (!name) return -1;
  if (strncmp(name, prefix, prefix_length) == 0) name += prefix_length;
  int fd = _open("/var/adm/utmp", O_RDONLY);
  if (fd == -1) return -1;
  utmp_record r;
  for (int slot = 0; _read(fd, &r, sizeof r) == sizeof r; ++slot)
    if (active(r) && strncmp(r.line, name, sizeof r.line) == 0) {
      _close(fd);
      return slot;
    }
  _close(fd);
  return -1;
}
