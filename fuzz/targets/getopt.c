/* getopt and getsubopt: the input's first line is the option string, each
   further line one argument; the last argument is also taken apart by
   getsubopt with the option string's comma-separated words as tokens.
   Error reports go to /dev/null. Every call must make progress, so the calls are counted against a limit
   that a working parser never reaches. */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { max_args = 64, max_tokens = 16 };

int fuzz_one(const unsigned char *data, unsigned size) {
  char *text = malloc(size + 1);
  static char program[] = "fuzz";
  char *argv[max_args + 2];
  char *tokens[max_tokens + 1];
  char *line, *sub, *value, *words;
  int argc = 0, ntokens = 0;
  unsigned calls = 0, limit = 2 * size + 8;
  if (!text) return 3;
  memcpy(text, data, size + 1);
  argv[argc++] = program;
  line = strchr(text, '\n');
  if (line) *line++ = 0;
  while (line && argc < max_args) {
    char *next = strchr(line, '\n');
    if (next) *next++ = 0;
    argv[argc++] = line;
    line = next;
  }
  argv[argc] = 0;
  close(2);
  if (open("/dev/null", O_WRONLY) != 2) return 3;
  while (getopt(argc, argv, text) != -1)
    if (++calls > limit) abort();
  if (optind < 0 || optind > argc) abort();

  words = malloc(strlen(text) + 1);
  if (!words) return 3;
  strcpy(words, text);
  for (sub = strtok(words, ","); sub && ntokens < max_tokens; sub = strtok(0, ","))
    tokens[ntokens++] = sub;
  tokens[ntokens] = 0;
  sub = argv[argc - 1];
  calls = 0;
  while (*sub) {
    getsubopt(&sub, tokens, &value);
    if (++calls > limit) abort();
  }
  free(words);
  free(text);
  return 0;
}
