// demo: tee copies standard input to standard output and to files
// demo-run: printf 'first line\nsecond line\n' | $prog /tmp/amber-tee.txt && echo "-- /tmp/amber-tee.txt:" && cat /tmp/amber-tee.txt
/* tee [-a] [FILE...]: copies standard input to standard output and to each
   file, line by line; -a appends to the files instead of replacing them. */
#include <stdio.h>

#define MAX_FILES 16

int main(int argc, char **argv) {
  FILE *out[MAX_FILES];
  const char *mode = "w";
  char line[BUFSIZ];
  int n = 0, i = 1, k, status = 0;
  if (i < argc && argv[i][0] == '-' && argv[i][1] == 'a' && argv[i][2] == 0) {
    mode = "a";
    i++;
  }
  for (; i < argc; i++) {
    FILE *f = n < MAX_FILES ? fopen(argv[i], mode) : NULL;
    if (f == NULL) {
      fprintf(stderr, "tee: cannot open %s\n", argv[i]);
      status = 1;
      continue;
    }
    out[n++] = f;
  }
  while (fgets(line, sizeof line, stdin) != NULL) {
    fputs(line, stdout);
    for (k = 0; k < n; k++) fputs(line, out[k]);
  }
  if (fflush(stdout) == EOF) status = 1;
  for (k = 0; k < n; k++)
    if (fclose(out[k]) == EOF) status = 1;
  return status;
}
