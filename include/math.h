/* Floating-point utilities. */
#ifndef _MATH_H
#define _MATH_H

#ifdef __cplusplus
extern "C" {
#endif

/* The host's overflow value. */
extern const double __huge_val;
/* Reads an object at run time, so in C it is not a constant expression and cannot initialise a
   static variable. */
#define HUGE_VAL __huge_val
#define HUGE __huge_val

/* The fraction returned lies in [0.5, 1) in magnitude: 8.0 gives 0.5 with exponent 4. Zero gives
   zero for both. */
double frexp(double value, int *exp);
double ldexp(double value, int exp);
/* Both parts keep the sign of value: -3.25 returns -0.25 and stores -3.0. */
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
/* Guarded because an isnan macro defined earlier would expand inside this prototype. */
int isnan(double x);
#endif

/* The math library, libm.so.1 (link with -lm). */
double acos(double x);
double asin(double x);
double atan(double x);
double atan2(double y, double x);
double cos(double x);
double sin(double x);
double tan(double x);
double cosh(double x);
double sinh(double x);
double tanh(double x);
double exp(double x);
double log(double x);
double log10(double x);
double pow(double x, double y);
double sqrt(double x);
double ceil(double x);
double floor(double x);
double fabs(double x);
double fmod(double x, double y);
double hypot(double x, double y);

#ifdef __cplusplus
}
#endif

#endif
