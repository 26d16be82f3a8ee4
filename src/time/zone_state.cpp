// Storage of the zone state.
#include "time/zone_state.h"

namespace amber::dates {

ZoneState zone;

}  // namespace amber::dates
