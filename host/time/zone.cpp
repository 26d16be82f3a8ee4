// The zone variables that the library's time-zone code fills in. They start
// as UTC: names "GMT" and "   ", no offsets, no daylight-saving time.
#include <time.h>

#include "support/export.h"

namespace {
char standard_name[4] = "GMT";
char daylight_name[4] = "   ";
}  // namespace

extern "C" {
char* _tzname[2] = {standard_name, daylight_name};
long _timezone = 0;
long _altzone = 0;
int _daylight = 0;
}
AMBER_WEAK_ALIAS(_tzname, tzname);
AMBER_WEAK_ALIAS(_timezone, timezone);
AMBER_WEAK_ALIAS(_altzone, altzone);
AMBER_WEAK_ALIAS(_daylight, daylight);
