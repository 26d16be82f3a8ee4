/* sleep through the POSIX signal calls, which the system chooses when
   _uname succeeds; also a caller that blocks SIGALRM itself. */
#include "harness.h"

#include "sleep_cases.h"

int main(void) {
  sigset_t alarm_only;
  long start;
  sleep_cases();

  test_case("SIGALRM blocked by the caller stays blocked");
  install(SIGALRM, on_alarm);
  alarms = 0;
  _sigemptyset(&alarm_only);
  _sigaddset(&alarm_only, SIGALRM);
  _sigprocmask(SIG_BLOCK, &alarm_only, NULL);
  start = now();
  CHECK_INT(0, sleep(1));
  CHECK_ELAPSED(1, start);
  state_kept(on_alarm, 1);
  _sigprocmask(SIG_UNBLOCK, &alarm_only, NULL);
  CHECK_INT(0, alarms);
  return test_end();
}
