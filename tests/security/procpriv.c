/* Process privileges: the requests reach _procpriv with the words that
   follow the command, up to the terminating 0; a 0 from the host makes that
   function skip later requests; procprivc asks _secsys once for the
   privilege capability. The host calls are this program's own, and each
   scenario runs in a child so that it starts from the initial state. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <priv.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs procprivl and procprivc against host calls defined here, which record their arguments and
// return preset answers. A scenario sets the answers, makes requests, and then checks the return
// values, errno and the recorded calls. It runs in a forked child, whose exit status carries the
// scenario's result back to main.
#define MAX_WORDS 8

static int procpriv_calls, procpriv_cmd, procpriv_count, procpriv_words[MAX_WORDS];
// Starts as 0, the answer that turns later requests off, so a scenario sets it before its first
// valid request.
static int procpriv_answer;
static int secsys_calls, secsys_cmd, secsys_word, secsys_answer;

int _procpriv(int cmd, void *privs, int count) {
  int i;
  procpriv_calls++;
  procpriv_cmd = cmd;
  procpriv_count = count;
  // The words are copied because expect_call looks at them after the request has returned.
  for (i = 0; i < count && i < MAX_WORDS; i++) procpriv_words[i] = ((int *)privs)[i];
  if (procpriv_answer < 0) errno = ENOSYS;
  return procpriv_answer;
}

int _secsys(int cmd, void *arg) {
  secsys_calls++;
  secsys_cmd = cmd;
  // A failure returns before anything is stored through arg.
  if (secsys_answer < 0) {
    errno = ENOSYS;
    return -1;
  }
  *(int *)arg = secsys_word;
  return 0;
}

// Looks at the latest call only. With count 0 no bytes are compared, so the words passed then do
// not matter.
static void expect_call(int cmd, int count, const int *words) {
  CHECK_INT(cmd, procpriv_cmd);
  CHECK_INT(count, procpriv_count);
  CHECK_MEM(words, count * sizeof(int), procpriv_words, procpriv_count * sizeof(int));
}

// Shared by both functions. The order of steps matters: the 0 answer comes late because valid
// requests after it no longer reach the host.
static int commands(int (*request)(int, ...)) {
  static const int bad[] = {3, 5, -1, 8, 0x10000};
  static const int words[] = {11, -22, 0x7fffffff, 44, 55};
  unsigned i;
  // Without this bit procprivc would skip the requests below; procprivl does not ask for it.
  secsys_word = 4;
  for (i = 0; i < sizeof bad / sizeof bad[0]; i++) {
    test_case("command that does not exist");
    errno = 0;
    CHECK_INT(-1, request(bad[i], 11, 0));
    CHECK_INT(EINVAL, errno);
    CHECK_INT(0, procpriv_calls);
  }
  test_case("no words");
  procpriv_answer = 7;
  CHECK_INT(7, request(0, 0));
  CHECK_INT(1, procpriv_calls);
  expect_call(0, 0, words);
  test_case("five words");
  procpriv_answer = 9;
  // The 0 ends the list, so 66 must not arrive and the count is 5.
  CHECK_INT(9, request(4, 11, -22, 0x7fffffff, 44, 55, 0, 66));
  expect_call(4, 5, words);
  test_case("failure from the host is passed on, and asked again");
  procpriv_answer = -1;
  errno = 0;
  CHECK_INT(-1, request(1, 11, 0));
  CHECK_INT(ENOSYS, errno);
  // Three calls so far: no words, five words, and the failure. The next request makes the fourth,
  // which shows that -1 does not turn requests off.
  CHECK_INT(3, procpriv_calls);
  test_case("a 0 from the host");
  procpriv_answer = 0;
  CHECK_INT(0, request(2, 11, -22, 0));
  expect_call(2, 2, words);
  CHECK_INT(4, procpriv_calls);
  test_case("later requests are skipped");
  // A request that still reached the host would return 5 instead of 0.
  procpriv_answer = 5;
  CHECK_INT(0, request(1, 44, 0));
  CHECK_INT(0, request(0, 0));
  CHECK_INT(4, procpriv_calls);
  test_case("but a bad command is still refused");
  errno = 0;
  CHECK_INT(-1, request(3, 0));
  CHECK_INT(EINVAL, errno);
  return test_end();
}

static int list_commands(void) {
  int rc = commands(procprivl);
  CHECK_INT(0, secsys_calls);
  // commands has already called test_end; the second call takes in the check made since, and a
  // nonzero value from either one survives the OR.
  return rc | test_end();
}

static int conditional_commands(void) {
  int rc = commands(procprivc);
  test_case("capability asked once");
  CHECK_INT(1, secsys_calls);
  CHECK_INT(4, secsys_cmd);
  return rc | test_end();
}

/* The two functions keep separate results. */
static int separate_results(void) {
  static const int one[] = {1};
  secsys_word = 4;
  procpriv_answer = 0;
  CHECK_INT(0, procprivc(1, 1, 0));
  procpriv_answer = 6;
  CHECK_INT(6, procprivl(1, 1, 0));
  expect_call(1, 1, one);
  // Still 0 although the host would now answer 6: the 6 given to procprivl has not revived
  // procprivc, and the call count stays at 2.
  CHECK_INT(0, procprivc(1, 1, 0));
  CHECK_INT(2, procpriv_calls);
  return test_end();
}

/* Without the capability bit, or when _secsys fails, procprivc skips every
   request and asks only once. */
static int without_capability(int word, int answer) {
  secsys_word = word;
  secsys_answer = answer;
  procpriv_answer = 3;
  CHECK_INT(0, procprivc(1, 5, 0));
  CHECK_INT(0, procprivc(2, 5, 6, 0));
  CHECK_INT(0, procpriv_calls);
  CHECK_INT(1, secsys_calls);
  // procprivl does not depend on the capability, so its request gets the host's 3.
  CHECK_INT(3, procprivl(1, 5, 0));
  return test_end();
}
// All bits but 4 are set, so a test for a merely nonzero word would wrongly let requests through.
static int capability_bits_without_4(void) { return without_capability(~4, 0); }
static int secsys_failing(void) { return without_capability(4, -1); }
static int capability_bit_alone(void) {
  static const int five[] = {5};
  secsys_word = 4;
  procpriv_answer = 3;
  CHECK_INT(3, procprivc(1, 5, 0));
  expect_call(1, 1, five);
  return test_end();
}

static int in_child(int (*scenario)(void)) {
  int status = -1;
  pid_t pid = _fork();
  // _exit keeps the child from returning into main's loop and running the remaining scenarios
  // itself.
  if (pid == 0) _exit(scenario());
  if (pid < 0 || _waitpid(pid, &status, 0) != pid) return -1;
  // A child that did not exit normally gives 128 and a failed fork or wait gives -1, so neither
  // passes for 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

int main(void) {
  static const struct {
    const char *name;
    int (*scenario)(void);
  } scenarios[] = {
      {"procprivl", list_commands},
      {"procprivc", conditional_commands},
      {"separate results", separate_results},
      {"capability word without bit 4", capability_bits_without_4},
      {"_secsys failing", secsys_failing},
      {"capability bit 4 alone", capability_bit_alone},
  };
  unsigned i;
  for (i = 0; i < sizeof scenarios / sizeof scenarios[0]; i++) {
    test_case(scenarios[i].name);
    // The children change their own copies of the counters and answers; the parent's stay at zero
    // for the next fork.
    CHECK_INT(0, in_child(scenarios[i].scenario));
  }
  return test_end();
}
