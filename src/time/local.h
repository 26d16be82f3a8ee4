// Local breakdown into a given record, shared by localtime and mktime.
#pragma once

#include <time.h>

namespace amber::dates {

// Derives the zone state for t and fills `out` with the local breakdown.
void local_breakdown(struct tm& out, time_t t);

}  // namespace amber::dates
