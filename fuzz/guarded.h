/* Inputs placed against an inaccessible page: the input's bytes, then one
   zero, then the guard. A parser that reads past the zero faults at once.
   The area comes straight from the kernel (the old i386 mmap call takes its
   six arguments in memory), so nothing of the library under test is used. */
#ifndef AMBER_FUZZ_GUARDED_H
#define AMBER_FUZZ_GUARDED_H

static unsigned char *fuzz_guarded(const unsigned char *data, unsigned size) {
  unsigned span = (size + 1 + 4095) & ~4095u;
  unsigned long args[6] = {0, span + 4096, 3 /* read, write */,
                           0x22 /* private, anonymous */, (unsigned long)-1, 0};
  long area, r;
  unsigned char *copy;
  unsigned i;
  __asm__ volatile("int $0x80" : "=a"(area) : "a"(90), "b"(args) : "memory");
  if (area < 0 && area > -4096) return 0;
  __asm__ volatile("int $0x80" : "=a"(r)
                   : "a"(125), "b"(area + span), "c"(4096), "d"(0)
                   : "memory");
  if (r != 0) return 0;
  copy = (unsigned char *)area + span - size - 1;
  for (i = 0; i < size; i++) copy[i] = data[i];
  copy[size] = 0;
  return copy;
}

#endif
