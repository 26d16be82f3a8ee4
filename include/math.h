/* Floating-point utilities. */
#ifndef _MATH_H
#define _MATH_H

#ifdef __cplusplus
extern "C" {
#endif

/* The host's overflow value. */
extern const double __huge_val;
#define HUGE_VAL __huge_val
#define HUGE __huge_val

double frexp(double value, int *exp);
double ldexp(double value, int exp);
double modf(double value, double *iptr);
double _modf(double value, double *iptr);
double scalb(double x, double n);
double _scalb(double x, double n);
double logb(double x);
double _logb(double x);
double nextafter(double x, double y);
double _nextafter(double x, double y);
int isnand(double x);
int _isnand(double x);
int _isnan(double x);
int isnanl(long double x);
int _isnanl(long double x);
#ifndef isnan
int isnan(double x);
#endif

#ifdef __cplusplus
}
#endif

#endif
