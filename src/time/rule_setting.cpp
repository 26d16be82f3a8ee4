// Reading a TZ rule string and applying what it sets. The reading stops
// where the string stops making sense; applying then sets what the string
// gave up to that point and falls back as the string's shape says: no
// readable standard name or offset gives "GMT", no daylight-saving name
// gives standard time only, and no readable rule the built-in rules.
#include "time/rule_setting.h"

#include "time/names.h"
#include "time/rule_text.h"
#include "time/zone_state.h"

namespace amber::dates {

namespace {

Span span(const char* text, const char* from, const char* to) {
  return {static_cast<u32>(from - text), static_cast<u32>(to - from)};
}

bool store(int slot, const char* text, Span name) {
  return name.len > 0 && store_name(slot, text + name.at, name.len);
}

}  // namespace

RuleSetting read_rule(const char* text) {
  RuleSetting r;
  const char* end = getzname(text);
  if (!end) return r;
  r.std_name = span(text, text, end);
  const char* p = gettime(end, r.std_offset, true);
  r.std_offset_read = p != nullptr;
  if (!p || !(end = getzname(p))) return r;
  r.dst_name = span(text, p, end);
  p = end;
  if (*p == '\0') return r;
  if (*p != ';' && *p != ',') {
    r.dst_offset_given = true;
    p = gettime(p, r.dst_offset, true);
    if (!p || (*p != ';' && *p != ',')) return r;
  }
  if (*p == ';' ? getdst(p + 1, r.days) : posixgetdst(p + 1, r.dates))
    r.change = *p == ';' ? RuleSetting::day_numbers : RuleSetting::posix;
  return r;
}

void apply_rule(const RuleSetting& r, RuleDays& days, const char* text, time_t t) {
  zone.tz_state = nullptr;
  bool readable = store(0, text, r.std_name);
  if (readable) {
    _timezone = r.std_offset;
    readable = r.std_offset_read;
  }
  if (!readable) {
    set_name(0, "GMT");
    set_name(1, "   ");
    return;
  }
  set_name(1, "   ");
  _altzone = static_cast<long>(static_cast<u32>(_timezone) - 3600u);
  zone.start_dst = zone.end_dst = 0;
  _daylight = 0;
  if (!store(1, text, r.dst_name)) {
    set_name(1, "   ");
    _altzone = _timezone;
    return;
  }
  zone.start_dst = zone.end_dst = -1;
  _daylight = 1;
  if (r.dst_offset_given) _altzone = r.dst_offset;
  if (r.change == RuleSetting::builtin) return;
  const Bounds b = r.change == RuleSetting::day_numbers ? evaluate(r.days)
                                                        : evaluate(r.dates, t, days);
  zone.start_dst = b.start;
  zone.end_dst = b.end;
}

}  // namespace amber::dates
