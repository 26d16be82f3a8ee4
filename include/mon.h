/* Execution profiling: the buffer given to monitor and its count slots. */
#ifndef _MON_H
#define _MON_H

#define _AMBER_NEED_size_t
#include <sys/_common.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The buffer is counted in WORDs: a header, nfunc count slots, then the
   histogram of 16-bit counters the kernel fills. */
typedef short WORD;

struct hdr {
  char *lpc;  /* low program counter */
  char *hpc;  /* high program counter */
  int nfns;   /* number of count slots */
};

/* One count slot, filled by the program's function-entry hook. */
struct cnt {
  char *fnpc;
  long mcnt;
};

/* The default number of count slots, and the profile file written when
   profiling stops (in the current directory, or named after the process
   under $PROFDIR). */
#define MPROGS0 600
#define MON_OUT "mon.out"

/* Starts profiling the text from lowpc to highpc with the buffer; a null
   lowpc stops it and writes the profile file. */
void _monitor(int (*lowpc)(), int (*highpc)(), WORD *buffer, size_t bufsize,
              size_t nfunc);
void monitor(int (*lowpc)(), int (*highpc)(), WORD *buffer, size_t bufsize,
             size_t nfunc);

/* A fresh count slot for the function-entry hook, or null when profiling
   has not started. */
struct cnt *_mcount_newent(void);

#ifdef __cplusplus
}
#endif

#endif
