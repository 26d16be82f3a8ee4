/* Traditional sizes and limits of the arithmetic types, in bits and values;
   the floating limits are those of <float.h>. */
#ifndef _VALUES_H
#define _VALUES_H

#include <float.h>

#define BITSPERBYTE 8
#define BITS(type) (BITSPERBYTE * (int)sizeof(type))

/* The cast back to short makes this negative: with 16-bit shorts, 1 << 15 is 32768 as an int and
   becomes -32768. */
#define HIBITS ((short)(1 << (BITS(short) - 1)))
#define HIBITI (1U << (BITS(int) - 1))
#define HIBITL (1UL << (BITS(long) - 1))

#define MAXSHORT ((short)~HIBITS)
/* Inverting the lone top bit leaves every lower bit set, so a 32-bit int gives 0x7fffffff. */
#define MAXINT ((int)(~HIBITI))
#define MAXLONG ((long)(~HIBITL))

#define MAXDOUBLE DBL_MAX
#define MAXFLOAT ((float)FLT_MAX)
#define MINDOUBLE DBL_MIN
#define MINFLOAT FLT_MIN
#define DMINEXP (DBL_MIN_EXP - 1)
#define FMINEXP (FLT_MIN_EXP - 1)
#define DMAXEXP DBL_MAX_EXP
#define FMAXEXP FLT_MAX_EXP
#define DSIGNIF DBL_MANT_DIG
#define FSIGNIF FLT_MANT_DIG
/* With a 32-bit long this is 2^30 * 2^22 = 2^52; one shift by 52 would not fit a long, and the
   cast makes the product floating-point. */
#define DMAXPOWTWO ((double)(1L << (BITS(long) - 2)) * (1L << (DSIGNIF - BITS(long) + 1)))
#define FMAXPOWTWO ((float)(1L << (FSIGNIF - 1)))
/* M_LN2 may be defined further down because macros expand only where they are used. */
#define LN_MAXDOUBLE (M_LN2 * DMAXEXP)
#define LN_MINDOUBLE (M_LN2 * (DMINEXP - 1))
#define M_LN2 0.69314718055994530942
#define _IEEE 1
#define _DEXPLEN 11
#define _FEXPLEN 8
#define _HIDDENBIT 1
#define _LENBASE 1
#define H_PREC (DSIGNIF / 2)
#define X_EPS (1.0 / H_PREC)
#define X_PLOSS ((double)(long)(M_PI / X_EPS))
#define X_TLOSS (M_PI * DMAXPOWTWO)
#define M_PI 3.14159265358979323846

#endif
