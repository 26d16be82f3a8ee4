// The built-in daylight-saving rules: the United States rules in force
// since 2007 and their history back to 1970. Each row is the first year it
// applies to (years since 1900), then the start and end days: common-year
// day numbers (0 = 1 January) on or before which the changing Sunday
// falls. Rows run from the newest; the last covers every earlier year.
#include <limits.h>
#include <time.h>

extern "C" {
constexpr int __daytab[][3] = {
    {107, 72, 310},     // 2007-: second Sunday of March, first of November
    {87, 96, 303},      // 1987-2006: first Sunday of April, last of October
    {76, 119, 303},     // 1976-1986: last Sunday of April, last of October
    {75, 53, 303},      // 1975: 23 February
    {74, 5, 303},       // 1974: 6 January
    {INT_MIN, 119, 303} // until 1973: last Sunday of April, last of October
};
}

namespace {

constexpr int rows = sizeof __daytab / sizeof __daytab[0];

constexpr bool well_formed() {
  for (int i = 0; i < rows; ++i) {
    if (i > 0 && __daytab[i][0] >= __daytab[i - 1][0]) return false;
    if (__daytab[i][1] < 0 || __daytab[i][2] > 364) return false;
    if (__daytab[i][1] >= __daytab[i][2]) return false;
  }
  return __daytab[rows - 1][0] == INT_MIN;
}
static_assert(well_formed());
static_assert(sizeof __daytab[0] == 12);

}  // namespace
