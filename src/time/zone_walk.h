// Applying a zone file: where its transitions stand at a time, found by
// bisection over a walk built once per load.
#pragma once

#include <time.h>

#include "time/zone_state.h"

namespace amber::dates {

// Builds zone.walk for the file just loaded into `z`.
void build_walk(const ZoneFile& z);

// Sets the names, offsets and bounds the file gives for time t (0: now).
// The standard name and offset are those of the first abbreviation and
// type 0, then of the last standard-time type of the file, then of the last
// standard-time transition at or before t; the daylight-saving name
// likewise, and the bounds are the last daylight-saving period that began
// at or before t. The daylight-saving offset is that of the last such
// period, or, before any, that of the file's last daylight-saving type (the
// standard offset in a file without one), so that it never stays as an
// earlier TZ left it.
void apply_zone_file(const ZoneFile& z, time_t t);

}  // namespace amber::dates
