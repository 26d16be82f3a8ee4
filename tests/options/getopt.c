/* getopt over tables of command lines: each call's result, optarg, optind
   and optopt, and the messages on standard error with the program's name
   as the label; getsubopt over sub-option strings. */
// build-flags: -fno-builtin
#include "harness.h"
#include <fcntl.h>
#include <pfmt.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// Replays command lines through getopt and compares what each call returned and left in the option
// globals, together with the text sent to standard error. The function run does this for one
// command; main feeds it the table, and labels adds cases with a preset label or with opterr off.
// The initial-state check has to come first, since run itself assigns option globals. The
// getsubopt checks are independent of all this.
struct step {
  int result;
  const char *arg; /* expected optarg; null: none */
  int ind;
};

// argv ends with a null pointer, which run counts up to. messages is the complete expected error
// output of the command, empty if there must be none.
struct command {
  const char *name;
  const char *argv[7];
  const char *optstring;
  struct step steps[6]; /* ends after the step that returns -1 */
  const char *messages;
};

static char err_text[1024];

// Records up to six calls while descriptor 2 points at a file, and compares only after it is
// restored, so that nothing a failing check might print there mixes with the captured messages.
static void run(const struct command *c) {
  char *argv[8];
  int argc = 0, i, saved, fd, n;
  int results[6], inds[6], opts[6];
  char *args[6];
  while (c->argv[argc]) {
    argv[argc] = (char *)c->argv[argc];
    argc++;
  }
  argv[argc] = NULL;
  // getopt continues from these globals, so without the reset a command would start where the
  // previous one stopped.
  optind = 1;
  _sp = 1;
  fd = _open("err", O_RDWR | O_CREAT | O_TRUNC, 0644);
  saved = _dup(2);
  _dup2(fd, 2);
  for (i = 0; i < 6; i++) {
    results[i] = getopt(argc, argv, c->optstring);
    args[i] = optarg;
    inds[i] = optind;
    opts[i] = optopt;
    // Entries after this one stay unset; the comparison loop also stops at the first -1, expected
    // or actual, and so never reads them.
    if (results[i] == -1) break;
  }
  _dup2(saved, 2);
  _close(saved);
  // The duplicated descriptor shares its file offset with fd, so the messages left it at the end
  // of the file.
  n = (int)_lseek(fd, 0, SEEK_SET);
  n = _read(fd, err_text, sizeof err_text - 1);
  // A failed read counts as empty text; the read size leaves room for this terminator.
  err_text[n < 0 ? 0 : n] = 0;
  _close(fd);
  for (i = 0; i < 6; i++) {
    const struct step *s = &c->steps[i];
    CHECK_INT(s->result, results[i]);
    CHECK_INT(s->ind, inds[i]);
    // For an error, optopt need only be nonzero here; the offending letter is checked through the
    // message text.
    if (s->result == '?') {
      CHECK(opts[i] != 0);
    } else if (s->result != -1) {
      CHECK_INT(s->result, opts[i]);
      if (s->arg)
        CHECK_STR(s->arg, args[i]);
      else
        CHECK(args[i] == NULL);
    }
    if (s->result == -1 || results[i] == -1) break;
  }
  CHECK_STR(c->messages, err_text);
}

// optind moves on only when a word is used up: in "-ab" it is still 1 after 'a' and becomes 2
// after 'b'. "-c" with "x" as a separate word then takes it to 4.
static const struct command commands[] = {
    {"grouped letters, then an argument",
     {"prog", "-ab", "-c", "x", "file", 0}, "abc:",
     {{'a', 0, 1}, {'b', 0, 2}, {'c', "x", 4}, {-1, 0, 4}}, ""},
    {"an argument in the same word", {"prog", "-cvalue", "more", 0}, "c:",
     {{'c', "value", 2}, {-1, 0, 2}}, ""},
    {"an argument after letters", {"prog", "-acval", 0}, "ac:",
     {{'a', 0, 1}, {'c', "val", 2}, {-1, 0, 2}}, ""},
    {"a missing argument", {"prog", "-c", 0}, "c:",
     {{'?', 0, 2}, {-1, 0, 2}}, "prog: ERROR: Option requires an argument -- c\n"},
    {"an unknown letter", {"prog", "-z", "-a", 0}, "ab",
     {{'?', 0, 2}, {'a', 0, 3}, {-1, 0, 3}}, "prog: ERROR: Illegal option -- z\n"},
    {"an unknown letter inside a group", {"prog", "-azb", 0}, "ab",
     {{'a', 0, 1}, {'?', 0, 1}, {'b', 0, 2}, {-1, 0, 2}},
     "prog: ERROR: Illegal option -- z\n"},
    {"a colon is never an option", {"prog", "-:", 0}, ":a",
     {{'?', 0, 2}, {-1, 0, 2}}, "prog: ERROR: Illegal option -- :\n"},
    {"two dashes end the options and are skipped", {"prog", "-a", "--", "-b", 0}, "ab",
     {{'a', 0, 2}, {-1, 0, 3}}, ""},
    {"a lone dash ends the options", {"prog", "-", "-a", 0}, "a", {{-1, 0, 1}}, ""},
    {"a word without a dash ends the options", {"prog", "file", "-a", 0}, "a",
     {{-1, 0, 1}}, ""},
    {"no arguments", {"prog", 0}, "a", {{-1, 0, 1}}, ""},
    {"a long name with a slash is cut to its last part",
     {"/usr/local/bin/some/long/place/tool", "-q", 0}, "a",
     {{'?', 0, 2}, {-1, 0, 2}}, "tool: ERROR: Illegal option -- q\n"},
    {"a name of 20 characters is used whole", {"./bin/tools/prog2345", "-q", 0}, "a",
     {{'?', 0, 2}, {-1, 0, 2}}, "./bin/tools/prog2345: ERROR: Illegal option -- q\n"},
};

static void labels(void) {
  test_case("a label already set is used and kept");
  setlabel("UX:mine");
  run(&(struct command){"", {"prog", "-q", 0}, "a", {{'?', 0, 2}, {-1, 0, 2}},
                        "UX:mine: ERROR: Illegal option -- q\n"});
  CHECK_STR("UX:mine", __pfmt_label);
  setlabel(NULL);

  test_case("a label set for the message is cleared again");
  // Index 4 is the "an unknown letter" row, chosen because it prints a message. Rows inserted
  // before it would shift the index.
  run(&commands[4]);
  CHECK_INT(0, __pfmt_label[0]);

  test_case("opterr 0: no message");
  opterr = 0;
  // Both kinds of error are covered: an unknown letter, then a missing argument. The latter leaves
  // 'c' in optopt.
  run(&(struct command){"", {"prog", "-q", "-c", 0}, "c:",
                        {{'?', 0, 2}, {'?', 0, 3}, {-1, 0, 3}}, ""});
  CHECK_INT('c', optopt);
  opterr = 1;
}

static void initial_state(void) {
  test_case("initial state");
  CHECK_INT(1, optind);
  CHECK_INT(1, opterr);
  CHECK_INT(0, optopt);
  CHECK_INT(1, _sp);
  CHECK(optarg == NULL);
}

// Results are indexes into tokens. -1 stands both for an unknown name, with value pointing at the
// sub-option, and for the end of the string, with value null.
static void subopts(void) {
  static char *const tokens[] = {"ro", "rsize", "rw", NULL};
  static const struct {
    const char *name, *input;
    int calls;
    int results[4];
    const char *values[4]; /* "-" for null */
  } cases[] = {
      {"names and a value", "ro,rsize=512", 3, {0, 1, -1}, {"-", "512", "-"}},
      {"an unknown name hands back the whole sub-option", "rw,wsize=9,ro", 4,
       {2, -1, 0, -1}, {"-", "wsize=9", "-", "-"}},
      {"a prefix is not a match", "r,rsizes", 3, {-1, -1, -1}, {"r", "rsizes", "-"}},
      {"an empty value", "rsize=", 2, {1, -1}, {"", "-"}},
      {"an empty sub-option", ",ro", 3, {-1, 0, -1}, {"", "-", "-"}},
      {"empty input", "", 1, {-1}, {"-"}},
  };
  unsigned i;
  int j;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char buf[64], *p = buf, *value;
    test_case(cases[i].name);
    // getsubopt writes into its string, so it gets a copy rather than the literal.
    strcpy(buf, cases[i].input);
    for (j = 0; j < cases[i].calls; j++) {
      // Each call moves p past one sub-option, so successive calls walk through the string.
      CHECK_INT(cases[i].results[j], getsubopt(&p, tokens, &value));
      if (strcmp(cases[i].values[j], "-") == 0)
        CHECK(value == NULL);
      else
        CHECK_STR(cases[i].values[j], value);
    }
  }
  test_case("the string is split in place");
  {
    char buf[] = "ro,rsize=512";
    char *p = buf, *value;
    getsubopt(&p, tokens, &value);
    CHECK(p == buf + 3);
    getsubopt(&p, tokens, &value);
    // Offset 12 is the terminating zero: p stops on it after the last sub-option rather than going
    // past it.
    CHECK(p == buf + 12);
    CHECK(value == buf + 9);
    // The value is found by pointing just past the '=' at offset 8, which stays in the buffer.
    CHECK_INT('=', buf[8]);
  }
  test_case(NULL);
}

int main(void) {
  unsigned i;
  initial_state();
  for (i = 0; i < sizeof commands / sizeof commands[0]; i++) {
    test_case(commands[i].name);
    run(&commands[i]);
  }
  labels();
  subopts();
  return test_end();
}
