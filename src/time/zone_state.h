// The zone state: the one home of everything the zone code keeps between
// calls besides the host's zone variables (_tzname, _timezone, _altzone,
// _daylight).
#pragma once

#include <sys/stat.h>
#include <time.h>

#include "support/export.h"
#include "support/types.h"
#include "time/rule_setting.h"

namespace amber::dates {

// A local-time type of a zone file.
struct ZoneType {
  i32 utoff;    // seconds east of UTC
  i32 isdst;    // non-zero: daylight-saving time
  i32 abbrind;  // index into the abbreviation characters
};
static_assert(sizeof(ZoneType) == 12);

// A decoded zone file. The transition arrays are null when timecnt is 0;
// `chars` holds charcnt characters and one NUL added after them.
struct ZoneFile {
  i32 timecnt;
  i32 typecnt;
  i32 charcnt;
  i32* times;
  u8* type_of;
  ZoneType* types;
  char* chars;
};
static_assert(__builtin_offsetof(ZoneFile, times) == 12);
static_assert(__builtin_offsetof(ZoneFile, chars) == 24);

// A name buffer the zone code allocated itself, with its size, so that a
// name that fits is stored in place instead of in a new buffer each call.
// Each block holds, in front of the text, the block it replaced: a program
// may still hold a pointer that tzname gave it, so a replaced buffer is
// never released, and the chain keeps every one of them reachable.
struct OwnName {
  char* buffer = nullptr;
  usize size = 0;
  void* block = nullptr;  // where buffer's allocation starts
};

// Limits of a zone file's first data block.
inline constexpr i32 max_times = 370, max_types = 256, max_chars = 50;
inline constexpr usize path_size = 1024;

// Where the walk through a zone file's transitions stands after the first
// j of them: the standard-time type and the position of its name, the
// daylight-saving type, and the transition that began the last
// daylight-saving period (none: -1).
struct WalkStep {
  i16 standard, standard_name, daylight, last_dst;
};

// The walk of the file in zone.loaded, built at each load that succeeds.
struct ZoneWalk {
  bool ascending;  // transition times in order, so they can be bisected
  WalkStep steps[max_times + 1];
};

// What the status call tells of a file: a file whose status still matches
// was not written, replaced or removed since.
struct FileIdentity {
  dev_t dev;
  ino_t ino;
  off_t size;
  timestruc_t mtime, ctime;
};

// The file whose decoded data zone.loaded holds, while `valid`.
struct LoadedFile {
  bool valid = false;
  char path[path_size];
  FileIdentity id;
};

// The last rule string read, kept with the classes its bytes had, each
// distinct byte once, so that a change of the class table is noticed like
// a change of the text.
struct RuleCache {
  static constexpr usize room = 128;
  bool valid = false;
  char text[room];
  usize distinct;
  char bytes[room];
  u8 classes[room];
  RuleSetting rule;
  RuleDays days;  // of `rule`
};

struct ZoneState {
  // Bounds of the daylight-saving period: both -1 (built-in rules), absolute
  // times (zone file in effect), or seconds from 1 January 00:00:00 local
  // standard time (a TZ rule). The end is in standard time.
  i32 start_dst = -1;
  i32 end_dst = -1;
  // The zone-file data in effect, or null.
  ZoneFile* tz_state = nullptr;
  // The record the loader fills, kept from the first load on.
  ZoneFile* loaded = nullptr;
  OwnName names[2];

  // What the first derivation of the current call found: the TZ value,
  // and for a zone file whether it is loaded and unchanged.
  const char* tz = nullptr;
  bool file_ready = false;
  RuleCache rule;
  LoadedFile file;
  ZoneWalk walk;
};

extern ZoneState zone AMBER_PRIVATE;

// Whether the bounds are absolute times from a zone file.
inline bool absolute_bounds() {
  return zone.tz_state != nullptr && zone.start_dst != -1;
}

// Loads the zone file named by `name` (the text of TZ after ':') into
// zone.loaded, unless it is the file loaded last and has not changed since:
// 0 on success, -1 on failure.
int tzload(const char* name);

}  // namespace amber::dates
