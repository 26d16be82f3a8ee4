// _ltzset and tzset: the zone state from TZ. TZ is unset or empty (UTC),
// ':' and a zone-file name, or a rule string std offset [dst [offset]
// [';' or ',' rule]]. The TZ text is never changed.
//
// Every derivation sets the zone state completely, but what does not
// depend on the time is not worked out again while its inputs stay the
// same: a rule string is read again only when its text (or the class of
// one of its bytes) changed, and a zone file is read again only when it
// changed on disk (tzload). A call from the program reads TZ and checks the
// file once; the further derivations that mktime makes within the same
// call take what the first one found, since nothing of the program's runs
// in between.
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "support/export.h"
#include "time/local.h"
#include "time/names.h"
#include "time/rule_setting.h"
#include "time/rule_text.h"
#include "time/zone_state.h"
#include "time/zone_walk.h"

namespace amber::dates {

namespace {

void set_utc() {
  set_name(0, "GMT");
  set_name(1, "   ");
  _daylight = 0;
  _altzone = 0;
  _timezone = 0;
}

// Whether `text` is the rule string read last, read alike.
bool same_rule_text(const char* text) {
  const RuleCache& c = zone.rule;
  if (!c.valid || strcmp(text, c.text) != 0) return false;
  for (usize i = 0; i < c.distinct; ++i)
    if (reading_classes(c.bytes[i]) != c.classes[i]) return false;
  return true;
}

// The rule that `text` gives, read again only when it is not the last one.
const RuleSetting& rule_for(const char* text) {
  RuleCache& c = zone.rule;
  if (same_rule_text(text)) return c.rule;
  c.rule = read_rule(text);
  // Entries of earlier rules stop matching; should the number wrap, they
  // are dropped instead.
  if (++c.days.rule == 0) c.days = RuleDays{1};
  const usize n = strlen(text);
  c.valid = n < RuleCache::room;
  if (c.valid) {
    memcpy(c.text, text, n + 1);
    bool seen[256] = {};
    c.distinct = 0;
    for (usize i = 0; i < n; ++i) {
      const unsigned char b = static_cast<unsigned char>(text[i]);
      if (seen[b]) continue;
      seen[b] = true;
      c.bytes[c.distinct] = text[i];
      c.classes[c.distinct++] = reading_classes(text[i]);
    }
  }
  return c.rule;
}

}  // namespace

void derive(time_t t, Lookup lookup) {
  const bool fresh = lookup == Lookup::fresh;
  if (fresh) zone.tz = getenv("TZ");
  const char* tz = zone.tz;
  if (!tz || !*tz) {
    set_utc();
    return;
  }
  if (*tz != ':') {
    // Within a call, the rule read at its first derivation still holds.
    apply_rule(fresh ? rule_for(tz) : zone.rule.rule, zone.rule.days, tz, t);
    return;
  }
  if (fresh || !zone.file_ready) zone.file_ready = tzload(tz + 1) == 0;
  if (!zone.file_ready) {
    zone.tz_state = nullptr;
    return;
  }
  zone.tz_state = zone.loaded;
  apply_zone_file(*zone.loaded, t);
}

}  // namespace amber::dates

extern "C" void _ltzset(time_t t) {
  amber::dates::derive(t, amber::dates::Lookup::fresh);
}

extern "C" void _tzset(void) { _ltzset(0); }
AMBER_WEAK_ALIAS(_tzset, tzset);
