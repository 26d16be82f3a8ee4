// The walk through a zone file's transitions, taken once per load: for
// every count of transitions passed, the types and the period they leave
// in force. A time then needs only the count of transitions at or before
// it, found by bisection when the times are in order (as the format has
// them) and by the same walk from the start when a damaged file has them
// out of order.
#include "time/zone_walk.h"

#include <limits.h>

#include "time/names.h"

namespace amber::dates {

namespace {

constexpr i16 none = -1;

long negated(i32 offset) {
  return static_cast<long>(0u - static_cast<u32>(offset));
}

// The number of leading transitions at or before t.
i32 passed(const ZoneFile& z, time_t t) {
  if (!zone.walk.ascending) {
    i32 j = 0;
    while (j < z.timecnt && z.times[j] <= t) ++j;
    return j;
  }
  i32 lo = 0, hi = z.timecnt;
  while (lo < hi) {
    const i32 mid = (lo + hi) / 2;
    if (z.times[mid] <= t)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

}  // namespace

void build_walk(const ZoneFile& z) {
  WalkStep w{0, 0, none, none};
  for (i32 i = 1; i < z.typecnt; ++i) {
    if (z.types[i].isdst) {
      w.daylight = static_cast<i16>(i);
    } else {
      w.standard = static_cast<i16>(i);
      w.standard_name = static_cast<i16>(z.types[i].abbrind);
    }
  }
  zone.walk.steps[0] = w;
  bool ascending = true;
  for (i32 j = 0; j < z.timecnt; ++j) {
    const i32 type = z.type_of[j];
    if (z.types[type].isdst) {
      w.last_dst = static_cast<i16>(j);
      w.daylight = static_cast<i16>(type);
    } else {
      w.standard = static_cast<i16>(type);
      w.standard_name = static_cast<i16>(z.types[type].abbrind);
    }
    zone.walk.steps[j + 1] = w;
    if (j > 0 && z.times[j] < z.times[j - 1]) ascending = false;
  }
  zone.walk.ascending = ascending;
}

void apply_zone_file(const ZoneFile& z, time_t t) {
  if (t == 0) t = ::time(nullptr);
  const WalkStep& w = zone.walk.steps[passed(z, t)];
  _timezone = negated(z.types[w.standard].utoff);
  _daylight = w.daylight != none;
  _altzone = w.daylight != none ? negated(z.types[w.daylight].utoff) : _timezone;
  zone.start_dst = 0;
  zone.end_dst = 0;
  if (w.last_dst != none) {
    zone.start_dst = z.times[w.last_dst];
    zone.end_dst = w.last_dst + 1 < z.timecnt ? z.times[w.last_dst + 1] : INT_MAX;
  }
  if (!store_name(0, z.chars + w.standard_name)) return;
  if (w.daylight == none)
    set_name(1, "   ");
  else
    store_name(1, z.chars + z.types[w.daylight].abbrind);
}

}  // namespace amber::dates
