// The full form of a level. Categories are listed in ascending number
// order: the groups are in ascending order and each word is read from its
// most significant bit down.
#include "security/level_text.h"

#include <stdlib.h>
#include <string.h>

#include "security/level_file.h"
#include "security/name_file.h"

namespace amber::security {
namespace {

// The text buffer: allocated with 512 bytes on first use, doubled as often
// as needed, never released.
char* text_buffer = nullptr;
unsigned text_size = 0;

// Room for `needed` bytes, keeping the first `used`.
bool reserve(unsigned used, unsigned needed) {
  if (needed <= text_size) return true;
  unsigned size = text_size ? text_size : 512;
  while (size < needed) size *= 2;
  char* grown = static_cast<char*>(malloc(size));
  if (!grown) return false;
  if (text_buffer) {
    memcpy(grown, text_buffer, used);
    free(text_buffer);
  }
  text_buffer = grown;
  text_size = size;
  return true;
}

class Builder {
 public:
  // Appends the separator (none when 0) and the name; false when the
  // buffer cannot grow.
  bool append(char separator, const char* s, unsigned n) {
    unsigned sep = separator ? 1 : 0;
    if (!reserve(length_, length_ + sep + n + 1)) return false;
    if (sep) text_buffer[length_++] = separator;
    memcpy(text_buffer + length_, s, n);
    length_ += n;
    text_buffer[length_] = '\0';
    return true;
  }
  Text text() const { return {text_buffer, length_}; }

 private:
  unsigned length_ = 0;
};

bool all_categories(const LevelRecord& level) {
  for (u32 word : level.words)
    if (word != ~u32{0}) return false;
  return true;
}

}  // namespace

Outcome full_form(const LevelRecord& level, Text& out) {
  Builder text;
  {
    NameFile classes(class_file);
    if (!classes.is_open()) return Outcome::denied;
    Name name;
    if (!classes.name_of(level.classification, name)) return Outcome::invalid;
    if (!text.append(0, name.text, name.length)) return Outcome::invalid;
  }
  if (all_categories(level)) {
    if (!text.append(':', "ALL", 3)) return Outcome::invalid;
    out = text.text();
    return Outcome::ok;
  }
  NameFile categories(category_file);
  if (!categories.is_open()) return Outcome::denied;
  char separator = ':';
  for (unsigned slot = 0; slot < max_groups && level.groups[slot] != 0; ++slot) {
    const u32 first = 32 * (u32{level.groups[slot]} - 1) + 1;
    for (u32 bits = level.words[slot]; bits != 0;) {
      const unsigned bit = __builtin_clz(bits);  // 0 = most significant
      bits &= ~(u32{0x80000000} >> bit);
      Name name;
      if (!categories.name_of(first + bit, name) ||
          !text.append(separator, name.text, name.length))
        return Outcome::invalid;
      separator = ',';
    }
  }
  out = text.text();
  return Outcome::ok;
}

}  // namespace amber::security
