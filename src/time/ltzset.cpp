// _ltzset and tzset: the zone state from TZ, re-read at every call. TZ is
// unset or empty (UTC), ':' and a zone-file name, or a rule string
// std offset [dst [offset] [';' or ',' rule]]. The TZ text is never changed.
#include <limits.h>
#include <stdlib.h>
#include <time.h>

#include "support/export.h"
#include "time/names.h"
#include "time/rule_text.h"
#include "time/rules.h"
#include "time/zone_state.h"

namespace amber::dates {

namespace {

long negated(i32 offset) {
  return static_cast<long>(0u - static_cast<u32>(offset));
}

void set_utc() {
  set_name(0, "GMT");
  set_name(1, "   ");
  _daylight = 0;
  _altzone = 0;
  _timezone = 0;
}

// The zone file just loaded, for time t (0: now). The standard name and
// offset are those of the first abbreviation and type 0, then of the last
// standard-time type of the file, then of the last standard-time
// transition at or before t; the daylight-saving name likewise, and the
// bounds are the last daylight-saving period that began at or before t.
// The walk finds those types first, so each name is stored once. The
// daylight-saving offset is that of the last such period, or, before any,
// that of the file's last daylight-saving type (the standard offset in a
// file without one), so that it never stays as an earlier TZ left it.
void apply_zone_file(const ZoneFile& z, time_t t) {
  if (t == 0) t = ::time(nullptr);
  constexpr i32 none = -1;
  const char* standard_name = z.chars;
  i32 standard = 0, daylight = none;
  for (i32 i = 1; i < z.typecnt; ++i) {
    if (z.types[i].isdst) {
      daylight = i;
    } else {
      standard = i;
      standard_name = z.chars + z.types[i].abbrind;
    }
  }
  i32 last_dst = none;  // the transition that began the last period
  for (i32 j = 0; j < z.timecnt && z.times[j] <= t; ++j) {
    const i32 type = z.type_of[j];
    if (z.types[type].isdst) {
      last_dst = j;
      daylight = type;
    } else {
      standard = type;
      standard_name = z.chars + z.types[type].abbrind;
    }
  }

  _timezone = negated(z.types[standard].utoff);
  _daylight = daylight != none;
  _altzone = daylight != none ? negated(z.types[daylight].utoff) : _timezone;
  zone.start_dst = 0;
  zone.end_dst = 0;
  if (last_dst != none) {
    zone.start_dst = z.times[last_dst];
    zone.end_dst = last_dst + 1 < z.timecnt ? z.times[last_dst + 1] : INT_MAX;
  }
  if (!store_name(0, standard_name)) return;
  if (daylight == none)
    set_name(1, "   ");
  else
    store_name(1, z.chars + z.types[daylight].abbrind);
}

void apply_rule(const char* p, time_t t) {
  zone.tz_state = nullptr;
  i32 seconds;
  p = getzname(p, 0);
  if (p) {
    p = gettime(p, seconds, true);
    _timezone = seconds;
  }
  if (!p) {
    set_name(0, "GMT");
    set_name(1, "   ");
    return;
  }
  set_name(1, "   ");
  _altzone = static_cast<long>(static_cast<u32>(_timezone) - 3600u);
  zone.start_dst = zone.end_dst = 0;
  _daylight = 0;
  p = getzname(p, 1);
  if (!p) {
    set_name(1, "   ");
    _altzone = _timezone;
    return;
  }
  zone.start_dst = zone.end_dst = -1;
  _daylight = 1;
  if (*p == '\0') return;
  if (*p != ';' && *p != ',') {
    p = gettime(p, seconds, true);
    _altzone = seconds;
    if (!p || (*p != ';' && *p != ',')) return;
  }
  Bounds b;
  if (*p == ';' ? getdst(p + 1, b) : posixgetdst(p + 1, b, t)) {
    zone.start_dst = b.start;
    zone.end_dst = b.end;
  }
}

}  // namespace

}  // namespace amber::dates

extern "C" void _ltzset(time_t t) {
  using namespace amber::dates;
  const char* tz = getenv("TZ");
  if (!tz || !*tz) {
    set_utc();
    return;
  }
  if (*tz != ':') {
    apply_rule(tz, t);
    return;
  }
  if (tzload(tz + 1) != 0) {
    zone.tz_state = nullptr;
    return;
  }
  zone.tz_state = zone.loaded;
  apply_zone_file(*zone.loaded, t);
}

extern "C" void _tzset(void) { _ltzset(0); }
AMBER_WEAK_ALIAS(_tzset, tzset);
