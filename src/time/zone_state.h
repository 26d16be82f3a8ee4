// The zone state: the one home of everything the zone code keeps between
// calls besides the host's zone variables (_tzname, _timezone, _altzone,
// _daylight).
#pragma once

#include "support/export.h"
#include "support/types.h"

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
};

extern ZoneState zone AMBER_PRIVATE;

// Whether the bounds are absolute times from a zone file.
inline bool absolute_bounds() {
  return zone.tz_state != nullptr && zone.start_dst != -1;
}

// Loads the zone file named by `name` (the text of TZ after ':') into
// zone.loaded: 0 on success, -1 on failure.
int tzload(const char* name);

}  // namespace amber::dates
