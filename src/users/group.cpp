// Reading the group database entry by entry; the line buffer grows to hold
// a line of any length, and the member array grows with the members.
#include <errno.h>
#include <grp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "support/types.h"
#include "users/fields.h"

using amber::usize;

namespace {

constexpr char GROUP[] = "/etc/group";
constexpr usize first_size = 1025, growth = 32, first_members = 2;
constexpr usize max_size = 0x7fffffff / growth;
static_assert(sizeof(struct group) == 4 * 4);

FILE* grf;
char* line;
usize size = first_size;
struct group* record;
char** gr_mem;
usize gr_size = first_members;

// An allocation failed: the buffers go and the library's stream is closed.
struct group* out_of_memory() {
  free(line);
  free(gr_mem);
  line = nullptr;
  gr_mem = nullptr;
  size = first_size;
  gr_size = first_members;
  if (grf) {
    fclose(grf);
    grf = nullptr;
  }
  errno = ENOMEM;
  return nullptr;
}

// Reads one whole line into the buffer, growing it while the line does not
// fit; the rest of a long line is appended, so nothing is read twice and a
// stream that cannot seek works too. False at end of file.
enum class Read { line, end, no_memory };
Read read_line(FILE* f) {
  if (!fgets(line, static_cast<int>(size), f)) return Read::end;
  usize length = strlen(line);
  while (length > 0 && line[length - 1] != '\n' && !feof(f)) {
    if (length + 1 < size) break;  // a zero byte inside the line ended it
    if (size > max_size) return Read::no_memory;
    usize bigger = size * growth;
    char* grown = static_cast<char*>(realloc(line, bigger));
    if (!grown) return Read::no_memory;
    line = grown;
    size = bigger;
    if (!fgets(line + length, static_cast<int>(size - length), f)) break;
    length += strlen(line + length);
  }
  return Read::line;
}

}  // namespace

extern "C" void _abi_setgrent() {
  if (grf)
    rewind(grf);
  else
    grf = fopen(GROUP, "r");
}

extern "C" void _abi_endgrent() {
  if (!grf) return;
  fclose(grf);
  grf = nullptr;
}

extern "C" struct group* _abi_fgetgrent(FILE* f) {
  if (!record && !(record = static_cast<struct group*>(malloc(sizeof *record))))
    return out_of_memory();
  if (!line && !(line = static_cast<char*>(calloc(size, 1))))
    return out_of_memory();
  if (!gr_mem &&
      !(gr_mem = static_cast<char**>(malloc(gr_size * sizeof *gr_mem))))
    return out_of_memory();

  switch (read_line(f)) {
    case Read::end: return nullptr;
    case Read::no_memory: return out_of_memory();
    case Read::line: break;
  }

  // The newline goes first, so that a line of fewer fields does not keep
  // it in its last field.
  if (char* nl = strchr(line, '\n')) *nl = '\0';
  struct group* g = record;
  g->gr_name = line;
  char* p = users::grskip(line, ':');
  g->gr_passwd = p;
  p = users::grskip(p, ':');
  g->gr_gid = atol(p);
  p = users::grskip(p, ':');

  usize n = 0;
  while (*p) {
    if (gr_size - n <= 2) {
      char** grown =
          static_cast<char**>(realloc(gr_mem, 2 * gr_size * sizeof *gr_mem));
      if (!grown) return out_of_memory();
      gr_mem = grown;
      gr_size *= 2;
    }
    gr_mem[n++] = p;
    p = users::grskip(p, ',');
  }
  gr_mem[n] = nullptr;
  g->gr_mem = gr_mem;
  return g;
}

extern "C" struct group* _abi_getgrent() {
  if (!grf && !(grf = fopen(GROUP, "r"))) {
    errno = EINVAL;
    return nullptr;
  }
  return _abi_fgetgrent(grf);
}
