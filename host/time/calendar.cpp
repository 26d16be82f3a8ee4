// Calendar tables: year and month lengths and the days before each month.
#include <time.h>

extern "C" {
constexpr int __year_lengths[2] = {365, 366};
constexpr int __mon_lengths[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};
constexpr int __yday_to_month[12] = {0,   31,  59,  90,  120, 151,
                                 181, 212, 243, 273, 304, 334};
constexpr int __lyday_to_month[12] = {0,   31,  60,  91,  121, 152,
                                  182, 213, 244, 274, 305, 335};
}

namespace {

// Each table follows from the month lengths.
constexpr bool consistent() {
  const int* before[2] = {__yday_to_month, __lyday_to_month};
  for (int leap = 0; leap < 2; ++leap) {
    int sum = 0;
    for (int m = 0; m < 12; ++m) {
      if (before[leap][m] != sum) return false;
      sum += __mon_lengths[leap][m];
    }
    if (sum != __year_lengths[leap]) return false;
  }
  return __mon_lengths[0][1] == 28 && __mon_lengths[1][1] == 29;
}
static_assert(consistent());

}  // namespace
