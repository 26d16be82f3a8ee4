// bench-args: numbers.txt
// bench-icount-args: numbers-small.txt
// bench-setup: [ -f numbers.txt ] || awk 'BEGIN { srand(7); for (i = 0; i < 6000000; i++) printf "%d %d\n", int(rand() * 2000000000) - 1000000000, int(rand() * 100000) }' > numbers.txt; [ -f numbers-small.txt ] || head -c 10000000 numbers.txt > numbers-small.txt
/* fscanf of a file of numbers, two integers a line. */
#include <stdio.h>

int main(int argc, char **argv) {
  FILE *f = fopen(argc > 1 ? argv[1] : "numbers.txt", "r");
  long long sum = 0;
  long lines = 0;
  int a, b;
  if (f == NULL) return 1;
  while (fscanf(f, "%d %d", &a, &b) == 2) {
    sum += a ^ b;
    lines++;
  }
  printf("%ld %lld\n", lines, sum);
  return 0;
}
