// The one home of the scan engine's state.
#include "scan/state.h"

namespace scan {

int chcount;
bool flag_eof;

}  // namespace scan
