// MSGVERB: the colon-separated list of the components that fmtmsg shows on
// standard error. A backslash makes the next character literal.
#include <stdlib.h>

#include "messages/classified.h"

namespace messages::classified {
namespace {

struct Keyword {
  const char* word;
  int bit;
};
constexpr Keyword keywords[] = {
    {"text", show_text},         {"label", show_label}, {"action", show_action},
    {"severity", show_severity}, {"tag", show_tag},
};
constexpr int word_room = 9;  // longer words match no keyword

int msgverb;

// The bit of the keyword `word` (`length` characters), or 0.
int keyword_bit(const char* word, int length) {
  for (const Keyword& k : keywords) {
    int i = 0;
    while (i < length && k.word[i] == word[i]) ++i;
    if (i == length && k.word[i] == '\0') return k.bit;
  }
  return 0;
}

// The mask a value gives; all components for a word that is no keyword.
int parse(const char* value) {
  int mask = 0;
  for (const char* p = value;; ++p) {
    char word[word_room];
    int n = 0;
    for (; *p && *p != ':'; ++p) {
      if (*p == '\\' && p[1]) ++p;
      if (n < word_room) word[n] = *p;
      ++n;
    }
    int bit = n < word_room ? keyword_bit(word, n) : 0;
    if (!bit) return show_all;
    mask |= bit;
    if (!*p) break;
  }
  return mask ? mask : show_all;
}

}  // namespace

int verbosity() {
  if (!(msgverb & verbosity_read)) {
    const char* value = getenv("MSGVERB");
    msgverb = (value ? parse(value) : show_all) | verbosity_read;
  }
  return msgverb;
}

}  // namespace messages::classified
