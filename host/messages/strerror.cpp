// strerror: the text of an error number, translated through the "kvsyserr"
// catalogue (message number + 3, as perror looks it up).
#include <string.h>

#include "messages/error_texts.h"

extern "C" char* __gtxt(const char* catalogue, int number, const char* dflt);

namespace {

// "Unknown error N" for numbers without a text.
char* unknown(int number) {
  static char text[64];
  const char* base = __gtxt("kvsyserr", 1, "Unknown error");
  int n = 0;
  while (base[n] && n < 48) text[n] = base[n], ++n;
  text[n++] = ' ';
  unsigned v = number < 0 ? 0u - static_cast<unsigned>(number) : number;
  if (number < 0) text[n++] = '-';
  char digits[10];
  int nd = 0;
  do digits[nd++] = static_cast<char>('0' + v % 10); while (v /= 10);
  while (nd) text[n++] = digits[--nd];
  text[n] = '\0';
  return text;
}

}  // namespace

extern "C" char* strerror(int number) {
  if (number < 0 || number >= _sys_num_err) return unknown(number);
  return __gtxt("kvsyserr", number + 3, _sys_errs + _sys_index[number]);
}
