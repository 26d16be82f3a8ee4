/* setjmp and longjmp: the values setjmp returns, a jump out of nested
   calls, registers the compiler keeps variables in restored, and a signal
   handler leaving by longjmp. */
#include "harness.h"
#include <setjmp.h>
#include <signal.h>

static jmp_buf env;

static void (*volatile deeper)(int, int);

/* Jumps from `depth` nested calls down. */
static void __attribute__((noinline)) jump_from_deep(int depth, int val) {
  volatile char pad[256];
  pad[0] = (char)depth;
  if (depth > 0) deeper(depth - 1, val + pad[0] - depth);
  longjmp(env, val);
}

/* setjmp and longjmp called from assembly with known values in EBX, ESI,
   EDI and EBP: the buffer's first four words hold them, and the second
   return from setjmp sees them again although longjmp was called with
   others. */
struct regs_context {
  int (*set)(jmp_buf);
  void (*jump)(jmp_buf, int);
  int *env;
  int result, ebx, esi, edi, ebp;
};

static void registers(void) {
  static struct regs_context ctx;
  ctx.set = setjmp;
  ctx.jump = longjmp;
  ctx.env = env;
  __asm__ volatile(
      "pushl %%ebp\n\tpushl %%ebx\n\tpushl %%esi\n\tpushl %%edi\n\t"
      "pushl %0\n\t"
      "movl $0x11111111,%%ebx\n\tmovl $0x22222222,%%esi\n\t"
      "movl $0x33333333,%%edi\n\tmovl $0x44444444,%%ebp\n\t"
      "movl (%%esp),%%eax\n\tpushl 8(%%eax)\n\tcall *0(%%eax)\n\taddl $4,%%esp\n\t"
      "testl %%eax,%%eax\n\tjnz 1f\n\t"
      "movl $0x55555555,%%ebx\n\tmovl $0x66666666,%%esi\n\t"
      "movl $0x77777777,%%edi\n\tmovl $0x88888888,%%ebp\n\t"
      "movl (%%esp),%%eax\n\tpushl $9\n\tpushl 8(%%eax)\n\tcall *4(%%eax)\n"
      "1:\tmovl (%%esp),%%ecx\n\tmovl %%eax,12(%%ecx)\n\tmovl %%ebx,16(%%ecx)\n\t"
      "movl %%esi,20(%%ecx)\n\tmovl %%edi,24(%%ecx)\n\tmovl %%ebp,28(%%ecx)\n\t"
      "addl $4,%%esp\n\tpopl %%edi\n\tpopl %%esi\n\tpopl %%ebx\n\tpopl %%ebp"
      :
      : "r"(&ctx)
      : "eax", "ecx", "edx", "memory", "cc");
  test_case("registers saved and restored");
  CHECK_INT(0x11111111, env[0]);
  CHECK_INT(0x22222222, env[1]);
  CHECK_INT(0x33333333, env[2]);
  CHECK_INT(0x44444444, env[3]);
  CHECK_INT(9, ctx.result);
  CHECK_INT(0x11111111, ctx.ebx);
  CHECK_INT(0x22222222, ctx.esi);
  CHECK_INT(0x33333333, ctx.edi);
  CHECK_INT(0x44444444, ctx.ebp);
}

static void on_usr1(int s) {
  (void)s;
  longjmp(env, 7);
}

int main(void) {
  static const struct {
    int val, expect;
  } cases[] = {{0, 1}, {1, 1}, {5, 5}, {-3, -3}, {0x7fffffff, 0x7fffffff}};
  unsigned i;
  volatile int count = 0;
  deeper = jump_from_deep;
  registers();
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    volatile int r = setjmp(env);
    test_case("longjmp value");
    if (r == 0 && count == (int)i) {
      count++;
      jump_from_deep(20, cases[i].val);
    }
    CHECK_INT(cases[i].expect, r);
  }

  test_case("setjmp returns 0 when called, then once per jump");
  {
    volatile int calls = 0;
    int r = setjmp(env);
    calls++;
    if (r == 0) longjmp(env, 2);
    CHECK_INT(2, r);
    CHECK_INT(2, calls);
  }

  test_case("a handler leaving by longjmp");
  {
    sigset_t mask;
    struct sigaction act;
    int r;
    act.sa_flags = 0;
    act.sa_handler = on_usr1;
    _sigemptyset(&act.sa_mask);
    _sigaction(SIGUSR1, &act, 0);
    r = setjmp(env);
    if (r == 0) {
      raise(SIGUSR1);
      CHECK(!"returned from the handler");
    }
    CHECK_INT(7, r);
    /* the mask is not restored: SIGUSR1, held while its handler ran,
       stays held */
    _sigprocmask(SIG_BLOCK, 0, &mask);
    CHECK_INT(1, _sigismember(&mask, SIGUSR1));
  }
  return test_end();
}
