// mktime: a local broken-down time to a calendar time. Every sum and
// product is checked against the 32-bit range before it is made; an
// overflow, or a result before 1970, fails with -1.
#include <limits.h>
#include <time.h>

#include "time/daylight.h"
#include "time/local.h"
#include "time/zone_state.h"

namespace amber::dates {

namespace {

// The accumulators: each stores the sum at p and succeeds only when it
// fits in 32 bits, otherwise leaves p alone.
bool addint(i32& p, i32 n) {
  i32 sum;
  if (__builtin_add_overflow(p, n, &sum)) return false;
  p = sum;
  return true;
}
bool add(time_t& p, i64 n) {
  time_t sum;
  if (__builtin_add_overflow(p, n, &sum)) return false;
  p = sum;
  return true;
}
bool multadd(time_t& p, i32 a, i32 b) {
  i32 product;
  return !__builtin_mul_overflow(a, b, &product) && add(p, product);
}

// Steps 1-5: the local time read as if it were UTC, counting every fourth
// year as a leap year (exact for 1901-2099). The month is normalised in the
// caller's record.
bool local_seconds(struct tm& tp, time_t& t) {
  t = tp.tm_sec;
  i32 days = tp.tm_mday;
  if (!addint(days, -1) || !multadd(t, days, 86400) ||
      !multadd(t, tp.tm_hour, 3600) || !multadd(t, tp.tm_min, 60))
    return false;
  if (tp.tm_mon >= 12) {
    if (!addint(tp.tm_year, tp.tm_mon / 12)) return false;
    tp.tm_mon %= 12;
  } else if (tp.tm_mon < 0) {
    if (tp.tm_mon == INT_MIN) return false;
    const i32 m = -tp.tm_mon;
    if (!addint(tp.tm_year, -((m + 11) / 12))) return false;
    tp.tm_mon = m % 12 ? 12 - m % 12 : 0;
  }
  i32 years = tp.tm_year, leap_base = tp.tm_year;
  if (!addint(years, -70) || !multadd(t, years, 31536000) ||
      !addint(leap_base, 3) || !multadd(t, leap_base / 4 - 18, 86400))
    return false;
  const int* before = tp.tm_year % 4 == 0 ? __lyday_to_month : __yday_to_month;
  return multadd(t, before[tp.tm_mon], 86400);
}

// A local time given with tm_isdst < 0 and read first as standard time at
// t, with `local` its breakdown: whether it is daylight-saving time. It is
// when it falls in the period or in the first d seconds after its end, d
// being the difference of the offsets. Zone-file bounds are absolute times
// and are compared with t; the others with the seconds into the year.
bool read_as_daylight(const struct tm& local, time_t t, i64 d) {
  const Bounds b = current_bounds(local);
  if (absolute_bounds())
    return b.start < b.end && b.start <= t && t < i64{b.end} + d;
  const i32 secs = year_seconds(local);
  if (b.start <= b.end) return b.start <= secs && secs < i64{b.end} + d;
  return secs >= b.start || secs < i64{b.end} + d;
}

bool convert(struct tm& tp, time_t& t) {
  if (!local_seconds(tp, t)) return false;
  derive(t, Lookup::fresh);
  const bool determine = tp.tm_isdst < 0;
  if (!add(t, tp.tm_isdst > 0 ? _altzone : _timezone) || t < 0) return false;
  // A private record: the shared one stays as the caller left it.
  struct tm local;
  local_breakdown(local, t, Lookup::same_call);
  if (determine) {
    const i64 d = i64{_timezone} - _altzone;
    if (read_as_daylight(local, t, d)) {
      if (!add(t, -d)) return false;
      local_breakdown(local, t, Lookup::same_call);
    }
  }
  tp = local;
  if (t < 0) t = -1;
  return true;
}

}  // namespace

}  // namespace amber::dates

extern "C" time_t mktime(struct tm* tp) {
  time_t t;
  if (amber::dates::convert(*tp, t)) return t;
  amber::dates::derive(0, amber::dates::Lookup::fresh);
  return -1;
}
