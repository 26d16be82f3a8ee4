// demo: wc counts lines, words and bytes
// demo-run: $prog $top/README.md $top/include/stdio.h
/* wc [FILE...]: prints the lines, words and bytes of each file, and a
   total when there are several; standard input when there is no file. */
#include <stdio.h>

struct counts {
  long lines, words, bytes;
};

static void count(FILE *in, struct counts *c) {
  int ch, in_word = 0;
  while ((ch = getc(in)) != EOF) {
    c->bytes++;
    if (ch == '\n') c->lines++;
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v') {
      in_word = 0;
    } else if (!in_word) {
      in_word = 1;
      c->words++;
    }
  }
}

static void report(const struct counts *c, const char *name) {
  printf("%7ld %7ld %7ld", c->lines, c->words, c->bytes);
  if (name) printf(" %s", name);
  putchar('\n');
}

int main(int argc, char **argv) {
  struct counts total = {0, 0, 0};
  int status = 0, i;
  if (argc < 2) {
    count(stdin, &total);
    report(&total, NULL);
    return 0;
  }
  for (i = 1; i < argc; i++) {
    struct counts c = {0, 0, 0};
    FILE *in = fopen(argv[i], "r");
    if (in == NULL) {
      fprintf(stderr, "wc: cannot open %s\n", argv[i]);
      status = 1;
      continue;
    }
    count(in, &c);
    fclose(in);
    report(&c, argv[i]);
    total.lines += c.lines;
    total.words += c.words;
    total.bytes += c.bytes;
  }
  if (argc > 2) report(&total, "total");
  return status;
}
