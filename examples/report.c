// demo: report prints a table of file sizes with formatted output
// demo-run: $prog $top/include/stdio.h $top/include/stdlib.h $top/include/math.h $top/include/float.h
/* report FILE...: one line per file with its number, name, size in bytes
   (decimal, hexadecimal and octal) and share of the total, then the total;
   the sizes come from reading each file through a stream. */
#include <stdio.h>
#include <string.h>

#define MAX_FILES 64

static long size_of(const char *path) {
  char block[4096];
  long total = 0;
  size_t n;
  FILE *in = fopen(path, "r");
  if (!in) return -1;
  while ((n = fread(block, 1, sizeof block, in)) > 0) total += (long)n;
  fclose(in);
  return total;
}

static const char *base_name(const char *path) {
  const char *slash = strrchr(path, '/');
  return slash ? slash + 1 : path;
}

int main(int argc, char **argv) {
  long sizes[MAX_FILES], total = 0;
  int i, files = argc - 1 < MAX_FILES ? argc - 1 : MAX_FILES, failed = 0;

  for (i = 0; i < files; i++) {
    sizes[i] = size_of(argv[i + 1]);
    if (sizes[i] < 0) {
      fprintf(stderr, "report: cannot read %s\n", argv[i + 1]);
      failed = 1;
    } else {
      total += sizes[i];
    }
  }
  printf("%3s  %-20s %8s %8s %9s %6s\n", "#", "file", "bytes", "hex", "octal", "share");
  for (i = 0; i < files; i++) {
    if (sizes[i] < 0) continue;
    printf("%3d  %-20.20s %8ld %#8lx %#9lo %5ld%%\n", i + 1, base_name(argv[i + 1]),
           sizes[i], sizes[i], sizes[i], total ? sizes[i] * 100 / total : 0L);
  }
  /* Numbered arguments put the words in the order of the sentence. */
  printf("%2$s %1$d file%3$s, %4$ld bytes in all\n", files, "total:", files == 1 ? "" : "s", total);
  return failed;
}
