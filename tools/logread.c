/* amber-logread: prints the console-log records that the host writes for
   _putmsg (each part preceded by its length as a 32-bit little-endian
   word), as the labelled-message and system-log functions send them.

   usage: amber-logread [FILE...]   (no FILE: standard input)

   For each record: its number, the fields of a 24-byte log control part
   (level, flags, priority as facility and level), then the data: the flags
   word, label, severity and text of a labelled message, the text of a
   system-log message, or the bytes as they are. */
#include <stdio.h>
#include <string.h>

static unsigned long word(const unsigned char *p) {
  return p[0] | p[1] << 8 | (unsigned long)p[2] << 16 | (unsigned long)p[3] << 24;
}

/* Reads exactly n bytes; 1, 0 at a clean end, -1 at an end inside them. */
static int get(FILE *f, unsigned char *buf, unsigned long n) {
  unsigned long got = n ? (unsigned long)fread(buf, 1, n, f) : 0;
  if (got == n) return 1;
  return got == 0 ? 0 : -1;
}

static void quoted(const unsigned char *s, unsigned long n) {
  unsigned long i;
  putchar('"');
  for (i = 0; i < n; i++) {
    int c = s[i];
    if (c == '\n') fputs("\\n", stdout);
    else if (c == '\r') fputs("\\r", stdout);
    else if (c == '\t') fputs("\\t", stdout);
    else if (c == '"' || c == '\\') printf("\\%c", c);
    else if (c < 0x20 || c >= 0x7f) printf("\\x%02x", c);
    else putchar(c);
  }
  putchar('"');
}

static unsigned long zeros(const unsigned char *s, unsigned long n) {
  unsigned long i, count = 0;
  for (i = 0; i < n; i++) count += s[i] == 0;
  return count;
}

static void control(const unsigned char *c, unsigned long n) {
  long priority;
  if (n == 0) {
    printf(" no control part\n");
    return;
  }
  if (n != 24) {
    printf(" control ");
    quoted(c, n);
    putchar('\n');
    return;
  }
  priority = (long)word(c + 20);
  printf(" level %d flags 0x%x priority %ld (facility %ld, level %ld)\n", c[4],
         c[6] | c[7] << 8, priority, (priority & 0x3f8) >> 3, priority & 7);
}

static void data(const unsigned char *d, unsigned long n) {
  printf("   ");
  if (n >= 7 && d[n - 1] == 0 && zeros(d + 4, n - 4) == 3) {
    const unsigned char *label = d + 4;
    const unsigned char *severity = label + strlen((const char *)label) + 1;
    const unsigned char *text = severity + strlen((const char *)severity) + 1;
    printf("flags 0x%08lx label ", word(d));
    quoted(label, strlen((const char *)label));
    printf(" severity ");
    quoted(severity, strlen((const char *)severity));
    printf(" text ");
    quoted(text, strlen((const char *)text));
  } else if (n >= 1 && d[n - 1] == 0 && zeros(d, n) == 1) {
    printf("text ");
    quoted(d, n - 1);
  } else {
    printf("data ");
    quoted(d, n);
  }
  putchar('\n');
}

static int read_log(FILE *f, const char *name, int *number) {
  static unsigned char buf[65536];
  unsigned char len[4];
  for (;;) {
    unsigned long n;
    int r = get(f, len, 4);
    if (r == 0) return 0;
    if (r < 0 || (n = word(len)) > sizeof buf || get(f, buf, n) != 1) break;
    printf("#%d", ++*number);
    control(buf, n);
    if (get(f, len, 4) != 1 || (n = word(len)) > sizeof buf || get(f, buf, n) != 1) break;
    data(buf, n);
  }
  fprintf(stderr, "amber-logread: %s: damaged record\n", name);
  return 1;
}

int main(int argc, char **argv) {
  int i, status = 0, number = 0;
  if (argc < 2) return read_log(stdin, "standard input", &number);
  for (i = 1; i < argc; i++) {
    FILE *f = fopen(argv[i], "r");
    if (!f) {
      fprintf(stderr, "amber-logread: cannot open %s\n", argv[i]);
      status = 1;
      continue;
    }
    status |= read_log(f, argv[i], &number);
    fclose(f);
  }
  return status;
}
