// The zone state and local breakdown shared by localtime and mktime.
#pragma once

#include <time.h>

namespace amber::dates {

// Whether a derivation of the zone state reads TZ and checks the zone file
// again (the first derivation of a call from the program), or takes what
// the first derivation of the same call found.
enum class Lookup : bool { fresh, same_call };

// Derives the zone state for t.
void derive(time_t t, Lookup lookup);

// Derives the zone state for t and fills `out` with the local breakdown.
void local_breakdown(struct tm& out, time_t t, Lookup lookup);

}  // namespace amber::dates
