/* A readable, writable page followed by an inaccessible one, made with raw
   system calls so that the test needs nothing but the kernel. Bytes placed
   to end at guard_end() - 1 sit right before the inaccessible page: a read
   beyond them faults. */
#ifndef TEST_GUARD_PAGE_H
#define TEST_GUARD_PAGE_H

#define GUARD_PAGE_SIZE 4096u

static char *guard_base;

static char *guard_end(void) {
  if (!guard_base) {
    /* old_mmap (90) takes its six arguments in a block. */
    unsigned args[6] = {0, 2 * GUARD_PAGE_SIZE, 3 /* read, write */,
                        0x22 /* private, anonymous */, (unsigned)-1, 0};
    long r, p;
    __asm__ volatile("int $0x80" : "=a"(r) : "0"(90), "b"(args) : "memory");
    if (r < 0 && r > -4096) return 0;
    p = r + GUARD_PAGE_SIZE;
    __asm__ volatile("int $0x80"
                     : "=a"(r)
                     : "0"(125 /* mprotect */), "b"(p), "c"(GUARD_PAGE_SIZE),
                       "d"(0 /* no access */)
                     : "memory");
    if (r != 0) return 0;
    guard_base = (char *)(p - GUARD_PAGE_SIZE);
  }
  return guard_base + GUARD_PAGE_SIZE;
}

/* Copies n bytes so that they end right before the inaccessible page and
   returns where they start. */
static __attribute__((unused)) char *guard_place(const void *bytes, unsigned n) {
  char *end = guard_end();
  char *at = end - n;
  const char *s = (const char *)bytes;
  unsigned i;
  for (i = 0; i < n; i++) at[i] = s[i];
  return at;
}

#endif
