// demo: a loan repayment table with %f, %e, %g and positional arguments
// demo-run: $prog 25000 6.5 12
/* Monthly repayments of a loan: principal, yearly rate in percent and the
   number of months from the command line. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  double principal = argc > 1 ? strtod(argv[1], NULL) : 25000.0;
  double rate = (argc > 2 ? atof(argv[2]) : 6.5) / 1200.0;
  int months = argc > 3 ? atoi(argv[3]) : 12;
  double growth = 1.0, payment, balance = principal, paid_interest = 0;
  int m;
  for (m = 0; m < months; m++) growth *= 1.0 + rate;
  payment = rate == 0 ? principal / months : principal * rate * growth / (growth - 1.0);
  printf("%-6s %12s %12s %14s\n", "month", "interest", "principal", "balance");
  for (m = 1; m <= months; m++) {
    double interest = balance * rate;
    balance -= payment - interest;
    paid_interest += interest;
    printf("%-6d %12.2f %12.2f %14.2f\n", m, interest, payment - interest, balance);
  }
  printf("payment %4$.2f a month; interest %2$g in all (%2$e), %3$.3f%% of %1$.0f\n",
         principal, paid_interest, 100 * paid_interest / principal, payment);
  printf("monthly rate %#.4g, growth factor %.17g\n", rate, growth);
  return 0;
}
