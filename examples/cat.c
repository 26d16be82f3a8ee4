// demo: cat copies files (or standard input) to standard output
// demo-run: printf 'one\ntwo\n' > /tmp/amber-cat.txt && $prog /tmp/amber-cat.txt - < $top/README.md | head -n 4
/* cat [FILE...]: writes each file in turn to standard output; "-" or no
   argument means standard input. */
#include <stdio.h>

static int copy(FILE *in) {
  int c;
  while ((c = getc(in)) != EOF)
    if (putc(c, stdout) == EOF) return -1;
  return ferror(in) ? -1 : 0;
}

int main(int argc, char **argv) {
  int status = 0, i;
  if (argc < 2) return copy(stdin) != 0;
  for (i = 1; i < argc; i++) {
    FILE *in = argv[i][0] == '-' && argv[i][1] == 0 ? stdin : fopen(argv[i], "r");
    if (in == NULL) {
      fputs("cat: cannot open ", stderr);
      fputs(argv[i], stderr);
      fputs("\n", stderr);
      status = 1;
      continue;
    }
    if (copy(in) != 0) status = 1;
    if (in != stdin) fclose(in);
  }
  if (fflush(stdout) == EOF) status = 1;
  return status;
}
