// The high-resolution timer call (number 109): its control request.
#pragma once

namespace host::system {

inline constexpr int hrtsys = 109;

// hrtsys(0, cmd, clk, interval, hrtime): cmd 1 with clock 1 reads the time
// of day into the record {seconds, remainder, resolution} in the units of
// the resolution the caller stored. -1 with errno otherwise.
int hrtcntl(int cmd, int clk, void* interval, void* hrtime);

}  // namespace host::system
