// Numbers, times of day and zone names of TZ rule strings.
#include "time/rule_text.h"

#include "ctype/table.h"

namespace amber::dates {

namespace {

using enum ctype::class_bit;

u8 classes(char c) { return ctype::class_of(static_cast<unsigned char>(c)); }
bool is_digit(char c) { return classes(c) & digit; }

// Letters and punctuation make names; ',', '-' and '+' end them.
bool continues_name(char c) {
  return (classes(c) & (upper | lower | punct)) && c != ',' && c != '-' &&
         c != '+';
}

}  // namespace

const char* getdigit(const char* p, u32& value) {
  // On failure `value` stays untouched; gettime relies on this to count a missing part as 0.
  if (!is_digit(*p)) return nullptr;
  u32 v = 0;
  while (is_digit(*p)) v = v * 10 + static_cast<u32>(*p++ - '0');
  value = v;
  return p;
}

const char* gettime(const char* p, i32& seconds, bool sign) {
  bool negative = false;
  if (sign && (*p == '+' || *p == '-')) negative = *p++ == '-';
  u32 part[3] = {0, 0, 0};
  const char* at = getdigit(p, part[0]);
  // A null position stops the loop but not the store below: "5:" returns null with 18000 seconds
  // stored.
  for (int i = 1; at && i < 3 && *at == ':'; ++i) at = getdigit(at + 1, part[i]);
  const u32 total = part[0] * 3600 + part[1] * 60 + part[2];
  // Negating in unsigned arithmetic wraps without overflow: "-3:30" totals 12600 and stores
  // -12600.
  seconds = static_cast<i32>(negative ? 0u - total : total);
  return at;
}

const char* getzname(const char* p) {
  // A ':' is refused only as the first character; further on it counts like other punctuation.
  if (!continues_name(*p) || *p == ':') return nullptr;
  const char* end = p + 1;
  while (continues_name(*end)) ++end;
  return end;
}

}  // namespace amber::dates
