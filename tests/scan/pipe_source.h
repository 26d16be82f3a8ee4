/* A stream over a pipe holding a given text, in one of three buffer modes:
   the stream's own buffer, a 4-byte buffer (so refills fall every four
   bytes), or unbuffered (a refill for every byte). */
#include <stdio.h>
#include <string.h>
#include <unistd.h>

enum { own_buffer, four_bytes, unbuffered, buffer_modes };

static const char *const mode_names[buffer_modes] = {"own buffer", "4-byte buffer",
                                                     "unbuffered"};
static char small_buffer[12]; /* 4 reserved, 4 usable, 4 spare */

static FILE *pipe_source(const char *text, int mode) {
  int fds[2];
  FILE *f;
  if (pipe(fds) != 0) return 0;
  if (write(fds[1], text, strlen(text)) != (int)strlen(text)) return 0;
  close(fds[1]);
  f = fdopen(fds[0], "r");
  if (f == 0) return 0;
  if (mode == four_bytes) setvbuf(f, small_buffer, _IOFBF, sizeof small_buffer);
  if (mode == unbuffered) setvbuf(f, 0, _IONBF, 0);
  return f;
}

/* What is left on the stream, read with getc. */
static void rest_of(FILE *f, char *out, unsigned size) {
  unsigned n = 0;
  int c;
  while (n + 1 < size && (c = getc(f)) != EOF) out[n++] = (char)c;
  out[n] = 0;
}
