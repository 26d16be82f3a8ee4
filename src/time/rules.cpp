// Reading and evaluating the ';' and ',' change-date rules. The bounds are
// seconds from 1 January 00:00:00 local standard time; the end, given in
// daylight-saving time, is moved back by the difference of the offsets.
// Sums wrap like the 32-bit bounds that hold them.
#include "time/rules.h"

#include "time/breakdown.h"
#include "time/rule_text.h"

namespace amber::dates {

namespace {

// The difference between standard and daylight-saving offsets.
u32 saving() {
  return static_cast<u32>(_timezone) - static_cast<u32>(_altzone);
}

i32 bound(u32 day, u32 time, u32 less) {
  return static_cast<i32>(day * 86400 + time - less);
}

// An optional '/' and unsigned time; `seconds` keeps its default when there
// is none.
const char* optional_time(const char* p, i32& seconds) {
  if (*p != '/') return p;
  return gettime(p + 1, seconds, false);
}

const char* day_number(const char* p, u32& day) {
  p = getdigit(p, day);
  return p && day >= 1 && day <= 366 ? p : nullptr;
}

const char* posixsubdst(const char* p, Date& d) {
  if (*p == 'J') {
    d.kind = Date::julian;
    p = getdigit(p + 1, d.n);
    return p && d.n >= 1 && d.n <= 365 ? p : nullptr;
  }
  if (*p == 'M') {
    d.kind = Date::weekday;
    p = getdigit(p + 1, d.month);
    if (!p || d.month < 1 || d.month > 12 || *p != '.') return nullptr;
    p = getdigit(p + 1, d.week);
    if (!p || d.week < 1 || d.week > 5 || *p != '.') return nullptr;
    p = getdigit(p + 1, d.day);
    return p && d.day <= 6 ? p : nullptr;
  }
  d.kind = Date::zero_based;
  p = getdigit(p, d.n);
  return p && d.n <= 365 ? p : nullptr;
}

// The day of the year (from 0) of a date in the year of `local`.
i32 day_of_year(const Date& d, const struct tm& local) {
  const bool leap_year = leap(local.tm_year + 1900);
  const i32 n = static_cast<i32>(d.n);
  switch (d.kind) {
    case Date::julian: return n - 1 + (leap_year && n - 1 > 58);
    case Date::zero_based: return n;
    case Date::weekday: break;
  }
  const i32 m = static_cast<i32>(d.month) - 1;
  const i32 before = (leap_year ? __lyday_to_month : __yday_to_month)[m];
  i32 jan1 = (local.tm_wday - local.tm_yday % 7) % 7;
  if (jan1 < 0) jan1 += 7;
  const i32 first = (jan1 + before) % 7;
  i32 mday = (static_cast<i32>(d.day) - first + 7) % 7;  // from 0
  const i32 length = __mon_lengths[leap_year][m];
  for (u32 w = 1; w < d.week && mday + 7 < length; ++w) mday += 7;
  return mday + before;
}

}  // namespace

bool getdst(const char* p, DayRule& out) {
  out.start_time = out.end_time = 0;
  p = day_number(p, out.start_day);
  if (p) p = optional_time(p, out.start_time);
  if (!p || *p != ',') return false;
  p = day_number(p + 1, out.end_day);
  if (p) p = optional_time(p, out.end_time);
  return p != nullptr;
}

Bounds evaluate(const DayRule& r) {
  return {bound(r.start_day - 1, static_cast<u32>(r.start_time), 0),
          bound(r.end_day - 1, static_cast<u32>(r.end_time), saving())};
}

bool posixgetdst(const char* p, PosixRule& out) {
  out.start_time = out.end_time = 7200;
  p = posixsubdst(p, out.start);
  if (p) p = optional_time(p, out.start_time);
  if (!p || *p != ',') return false;
  p = posixsubdst(p + 1, out.end);
  return p && optional_time(p, out.end_time);
}

namespace {

RuleDays::Entry days_in(const PosixRule& r, const struct tm& local, RuleDays& days) {
  RuleDays::Entry& e = days.entries[static_cast<u32>(local.tm_year) % 256];
  if (e.year != local.tm_year || e.rule != days.rule)
    e = {local.tm_year, days.rule, static_cast<i16>(day_of_year(r.start, local)),
         static_cast<i16>(day_of_year(r.end, local))};
  return e;
}

}  // namespace

Bounds evaluate(const PosixRule& r, time_t t, RuleDays& days) {
  // A private breakdown: the shared record belongs to the caller.
  struct tm local;
  offtime(local, t, -static_cast<i64>(_timezone));
  RuleDays::Entry d = days_in(r, local, days);
  if (d.start > d.end) {
    // The period spans the turn of the year: take the year of t in
    // daylight-saving time.
    offtime(local, t, -static_cast<i64>(_altzone));
    d = days_in(r, local, days);
  }
  return {bound(static_cast<u32>(d.start), static_cast<u32>(r.start_time), 0),
          bound(static_cast<u32>(d.end), static_cast<u32>(r.end_time), saving())};
}

}  // namespace amber::dates
