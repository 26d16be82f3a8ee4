// Starting and stopping profiling: a buffer given to monitor holds a
// header, count slots and the histogram the kernel fills by sampling.
#include <mon.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/hostcalls.h>
#include <unistd.h>

#include "profile/state.h"
#include "support/export.h"

// The program's argument vector, set by the start-up code.
extern "C" char** ___Argv;

namespace profile {
State state;
}

using namespace profile;
using amber::u64;
using amber::usize;

namespace {

constexpr char default_name[] = "mon.out";
constexpr u32 full_scale = 0xffff;
constexpr usize name_extra = 15;  // '/', the id, '.', the zero byte

// PROFDIR's value, '/', the process id, '.', the program's last name
// component. False when the name area cannot be had.
bool name_in(const char* dir) {
  const char* program = default_name;
  if (___Argv && ___Argv[0]) {
    program = ___Argv[0];
    if (const char* slash = strrchr(program, '/')) program = slash + 1;
  }
  usize dir_length = strlen(dir), program_length = strlen(program);
  char* name = static_cast<char*>(
      _libc_malloc(dir_length + program_length + name_extra));
  if (!name) {
    perror("");
    return false;
  }
  char* p = name;
  memcpy(p, dir, dir_length);
  p += dir_length;
  *p++ = '/';
  // Every digit of the id is written, however many there are.
  u32 id = _getpid() < 1 ? 1 : static_cast<u32>(_getpid());
  char digits[10];
  int n = 0;
  do digits[n++] = static_cast<char>('0' + id % 10);
  while ((id /= 10) != 0);
  while (n > 0) *p++ = digits[--n];
  *p++ = '.';
  memcpy(p, program, program_length + 1);
  if (state.name_allocated) _libc_free(state.file_name);
  state.file_name = name;
  state.name_allocated = true;
  return true;
}

bool choose_name() {
  const char* dir = getenv("PROFDIR");
  if (!dir) {
    if (state.name_allocated) _libc_free(state.file_name);
    state.file_name = const_cast<char*>(default_name);
    state.name_allocated = false;
    return true;
  }
  return *dir && name_in(dir);
}

void append(Block* b) {
  b->prev = state.current;
  b->next = nullptr;
  if (state.current) state.current->next = b;
  state.current = b;
}

void stop() {
  if (!state.current) return;
  _profil(nullptr, 0, 0, 0);
  if (!write_file()) perror(state.file_name);
}

}  // namespace

extern "C" void _monitor(int (*lowpc)(), int (*highpc)(), WORD* buffer,
                         size_t bufsize, size_t nfunc) {
  u32 low = reinterpret_cast<u32>(lowpc), high = reinterpret_cast<u32>(highpc);
  if (low == 0) {
    stop();
    return;
  }
  u64 header_words = (u64{8} * nfunc + sizeof(Header)) / 2;
  if (header_words >= bufsize || low >= high) return;
  if (!choose_name()) return;

  Header* header = reinterpret_cast<Header*>(buffer);
  *header = {low, high, static_cast<u32>(nfunc)};
  Block* b = state.current ? static_cast<Block*>(_libc_malloc(sizeof(Block)))
                           : &state.first;
  if (!b) {
    perror("monitor");
    return;
  }
  u32 histogram_words = static_cast<u32>(bufsize - header_words);
  b->header = header;
  b->from_monitor = 1;
  b->histogram_bytes = histogram_words * 2;
  state.next_free = b->slots();
  state.slots_end = b->slots() + nfunc;

  // The scale maps the text's words onto the histogram's counters.
  u32 text_words = (high - low + 1) / 2;
  u32 scale = histogram_words >= text_words
                  ? full_scale
                  : static_cast<u32>(u64{histogram_words} * 65536 / text_words);
  _profil(reinterpret_cast<unsigned short*>(buffer) + header_words,
          histogram_words * 2, low, scale);
  append(b);
}
AMBER_WEAK_ALIAS(_monitor, monitor);
