// Reading the user database entry by entry, from the library's stream on
// the user file or from the caller's.
#include <errno.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "users/fields.h"

namespace {

constexpr char PASSWD[] = "/etc/passwd";
constexpr int line_size = 1025, read_size = 1024;
constexpr long highest_id = 60002, replacement_id = 60001;
static_assert(sizeof(struct passwd) == 9 * 4);

FILE* pwf;
char* line;
struct passwd* save_passwd;

// A number field that strtol takes whole up to the next ':'; the ':' ends
// it. Out-of-range values become the replacement number.
bool number(char** field, long* value) {
  char* p = *field;
  char* colon = p;
  while (*colon && *colon != ':' && *colon != '\n') ++colon;
  if (*colon != ':' || colon == p) return false;
  char* end;
  long v = strtol(p, &end, 10);
  if (end != colon) return false;
  *value = v < 0 || v > highest_id ? replacement_id : v;
  *field = colon + 1;
  return true;
}

// The rest of a line longer than the buffer is read and dropped, so that
// text inside a long field can never be taken as an entry of its own.
void drop_rest(FILE* f) {
  int c;
  do c = getc(f);
  while (c != '\n' && c != EOF);
}

}  // namespace

extern "C" void _abi_setpwent() {
  if (pwf)
    rewind(pwf);
  else
    pwf = fopen(PASSWD, "r");
}

extern "C" void _abi_endpwent() {
  if (!pwf) return;
  free(line);
  free(save_passwd);
  line = nullptr;
  save_passwd = nullptr;
  fclose(pwf);
  pwf = nullptr;
}

extern "C" struct passwd* _abi_fgetpwent(FILE* f) {
  if (!line) line = static_cast<char*>(malloc(line_size));
  if (!save_passwd)
    save_passwd = static_cast<struct passwd*>(malloc(sizeof *save_passwd));
  if (!line || !save_passwd) {
    errno = ENOMEM;
    return nullptr;
  }
  // Whether the line filled the buffer shows in its last place, not by a
  // search for the newline, which a zero byte inside the line would stop.
  char& last = line[read_size - 2];
  last = '\0';
  if (!fgets(line, read_size, f)) return nullptr;
  if (last != '\0' && last != '\n') drop_rest(f);

  struct passwd* pw = save_passwd;
  pw->pw_name = line;
  char* p = users::pwskip(line);
  pw->pw_passwd = p;
  p = users::pwskip(p);
  long uid, gid;
  if (!number(&p, &uid) || !number(&p, &gid)) {
    errno = EINVAL;
    return nullptr;
  }
  pw->pw_uid = uid;
  pw->pw_gid = gid;
  pw->pw_comment = pw->pw_gecos = p;
  p = users::pwskip(p);
  pw->pw_dir = p;
  p = users::pwskip(p);
  pw->pw_shell = p;
  users::pwskip(p);

  char* comma = strchr(pw->pw_passwd, ',');
  if (comma) {
    *comma = '\0';
    pw->pw_age = comma + 1;
  } else {
    pw->pw_age = pw->pw_passwd + strlen(pw->pw_passwd);
  }
  return pw;
}

extern "C" struct passwd* _abi_getpwent() {
  if (!pwf && !(pwf = fopen(PASSWD, "r"))) return nullptr;
  return _abi_fgetpwent(pwf);
}
