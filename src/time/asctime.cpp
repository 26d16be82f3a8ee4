// asctime: the fixed 26-byte text "Day Mon dd hh:mm:ss yyyy\n".
#include <time.h>

#include "support/types.h"

namespace {

using amber::u32;

constexpr char text_template[] = "Day Mon 00 00:00:00 0000\n";
constexpr char day_names[] = "SunMonTueWedThuFriSat";
constexpr char month_names[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr char unknown_name[] = "???";
static_assert(sizeof text_template == 26);
static_assert(sizeof day_names == 7 * 3 + 1);
static_assert(sizeof month_names == 12 * 3 + 1);

char cbuf[sizeof text_template];

// Field arithmetic wraps like the 32-bit fields it works on, so a field far
// out of range gives odd characters, never undefined arithmetic.
int wrapped_sum(int a, int b) {
  return static_cast<int>(static_cast<u32>(a) + static_cast<u32>(b));
}

// Leaves the byte at `p` alone, writes n as two characters after it (a
// blank for a tens digit of a value below 10) and returns p + 3.
char* ct_numb(char* p, int n) {
  p[1] = n < 10 ? ' ' : static_cast<char>('0' + (n / 10) % 10);
  p[2] = static_cast<char>('0' + n % 10);
  return p + 3;
}

// The three letters of entry i, or "???" for an index outside the table.
const char* name_at(const char* names, int count, int i) {
  return i >= 0 && i < count ? names + 3 * i : unknown_name;
}

}  // namespace

extern "C" char* asctime(const struct tm* tp) {
  __builtin_memcpy(cbuf, text_template, sizeof cbuf);
  __builtin_memcpy(cbuf, name_at(day_names, 7, tp->tm_wday), 3);
  __builtin_memcpy(cbuf + 4, name_at(month_names, 12, tp->tm_mon), 3);
  char* p = ct_numb(cbuf + 7, tp->tm_mday);
  p = ct_numb(p, wrapped_sum(tp->tm_hour, 100));
  p = ct_numb(p, wrapped_sum(tp->tm_min, 100));
  p = ct_numb(p, wrapped_sum(tp->tm_sec, 100));
  p = ct_numb(p, wrapped_sum(tp->tm_year, 1900) / 100);
  ct_numb(p - 1, wrapped_sum(tp->tm_year, 100));
  return cbuf;
}
