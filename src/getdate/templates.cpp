// Reading the template file named by DATEMSK and trying its lines, in
// order, against the caller's text.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "frame/status.h"
#include "getdate/state.h"

namespace amber::getdate {
namespace {

constexpr int line_size = 512;

// Tries each line of the open file; a line must end with a newline.
bool try_lines(FILE* file, char* line, Fields& fields) {
  Parser& p = parser;
  for (;;) {
    p.input = p.text;
    if (!fgets(line, line_size, file)) {
      _getdate_err = feof(file) ? no_match : bad_read;
      return false;
    }
    const usize n = strlen(line);
    if (n == 0 || line[n - 1] != '\n') {
      _getdate_err = bad_read;
      return false;
    }
    line[n - 1] = '\0';
    if (n > 1 && parse_fmt(line, 0, fields)) return true;
  }
}

// A lower-cased copy of the caller's text, or null.
char* lowered_copy(const char* string) {
  const usize n = strlen(string) + 1;
  char* copy = static_cast<char*>(_libc_malloc(n));
  if (!copy) return nullptr;
  for (usize i = 0; i < n; ++i)
    copy[i] = static_cast<char>(lower(static_cast<unsigned char>(string[i])));
  return copy;
}

}  // namespace

bool read_tmpl(const char* string, Fields& fields) {
  const char* path = getenv("DATEMSK");
  if (!path || !*path) {
    _getdate_err = no_datemsk;
    return false;
  }
  char* line = static_cast<char*>(_libc_malloc(line_size));
  if (!line) {
    _getdate_err = no_memory;
    return false;
  }
  bool matched = false;
  FILE* file = fopen(path, "r");
  struct stat st;
  if (!file)
    _getdate_err = cannot_open;
  else if (_stat(path, &st) != 0)
    _getdate_err = no_status;
  else if ((st.st_mode & S_IFMT) != S_IFREG)
    _getdate_err = not_regular;
  else if (!(parser.text = lowered_copy(string)))
    _getdate_err = no_memory;
  else
    matched = try_lines(file, line, fields);
  if (parser.text) _libc_free(parser.text);
  parser.text = nullptr;
  parser.input = nullptr;
  if (file) fclose(file);
  _libc_free(line);
  return matched;
}

}  // namespace amber::getdate
