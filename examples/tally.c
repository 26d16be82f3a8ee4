// demo: tally reads order records with scanf and sums their columns
// demo-run: $prog < $top/examples/data/orders.txt
/* tally: reads records "YYYY-MM-DD item quantity unit-price-in-cents" from
   the standard input (lines starting with '#' are comments), prints each
   with its line total and then the column sums and the busiest day. A
   record that does not parse is reported by line number and skipped. */
#include <stdio.h>
#include <string.h>

int main(void) {
  char item[32], first[2], comment[256];
  int year, month, day, qty, cents;
  int line = 0, records = 0, bad = 0;
  long total_qty = 0, total_cents = 0;
  int best_day = 0, best_month = 0;
  long best_cents = -1, day_cents = 0;
  int cur_day = 0, cur_month = 0;

  printf("%-10s  %-12s %5s %9s %10s\n", "date", "item", "qty", "price", "total");
  for (;;) {
    int n;
    line++;
    /* Look at the first non-blank character: a comment or a record. */
    n = scanf(" %1[#]", first);
    if (n == EOF) break;
    if (n == 1) {
      scanf("%255[^\n]", comment);
      continue;
    }
    n = scanf("%4d-%2d-%2d %31[^ \t\n] %d %d", &year, &month, &day, item, &qty,
              &cents);
    if (n != 6) {
      fprintf(stderr, "tally: line %d: only %d of 6 fields\n", line, n < 0 ? 0 : n);
      bad++;
      if (scanf("%255[^\n]", comment) == EOF) break;
      continue;
    }
    if (day != cur_day || month != cur_month) {
      day_cents = 0;
      cur_day = day;
      cur_month = month;
    }
    day_cents += (long)qty * cents;
    if (day_cents > best_cents) {
      best_cents = day_cents;
      best_day = day;
      best_month = month;
    }
    records++;
    total_qty += qty;
    total_cents += (long)qty * cents;
    printf("%04d-%02d-%02d  %-12s %5d %6d.%02d %7ld.%02ld\n", year, month, day, item,
           qty, cents / 100, cents % 100, (long)qty * cents / 100,
           (long)qty * cents % 100);
  }
  printf("%d records, %ld items, total %ld.%02ld", records, total_qty,
         total_cents / 100, total_cents % 100);
  if (records) printf("; busiest day %02d-%02d with %ld.%02ld", best_month, best_day,
                      best_cents / 100, best_cents % 100);
  printf("\n");
  return bad ? 1 : 0;
}
