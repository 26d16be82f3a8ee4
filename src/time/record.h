// The one broken-down record that gmtime and localtime fill and return.
#pragma once

#include <time.h>

namespace amber::dates {

// Shared by every caller: each gmtime or localtime overwrites it.
struct tm& shared_record();

}  // namespace amber::dates
