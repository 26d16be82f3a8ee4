// The process-wide label of the labelled messages.
#include "messages/labelled.h"

extern "C" {
char __pfmt_label[26];

int _setlabel(const char* label) {
  constexpr int longest = messages::label_room - 1;
  int n = 0;
  // A null label stores an empty string; a long one is cut at 25 characters, leaving room for the
  // NUL.
  if (label)
    while (n < longest && label[n]) {
      __pfmt_label[n] = label[n];
      ++n;
    }
  __pfmt_label[n] = '\0';
  return 0;
}
__typeof__(_setlabel) setlabel __attribute__((alias("_setlabel")));
}
