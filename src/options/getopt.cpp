// getopt: the next option letter of the command line, with the parsing
// state in exported data so that programs can read and reset it.
#include <pfmt.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

extern "C" {
char* optarg;
int optind = 1;
int opterr = 1;
int optopt;
int _sp = 1;
}

namespace {

constexpr char illegal_option[] = "kvlibc:1:Illegal option -- %c\n";
constexpr char needs_argument[] = "kvlibc:2:Option requires an argument -- %c\n";
constexpr int label_longest = 25;

// Reports an error on standard error with the program's name as the label
// when no label is set; the label is left as it was found.
void pr_error(const char* name, const char* format, int c) {
  bool labelled = false;
  if (__pfmt_label[0] == '\0' && name) {
    const char* slash = strrchr(name, '/');
    if (strlen(name) > label_longest && slash) name = slash + 1;
    _setlabel(name);
    labelled = true;
  }
  _pfmt(stderr, MM_ERROR, format, c);
  if (labelled) __pfmt_label[0] = '\0';
}

// Moves to the next character of the argument, or to the next argument at
// its end.
void advance(char* const argv[]) {
  if (argv[optind][++_sp] == '\0') {
    ++optind;
    _sp = 1;
  }
}

}  // namespace

extern "C" int getopt(int argc, char* const argv[], const char* optstring) {
  if (_sp == 1) {
    if (optind >= argc || argv[optind][0] != '-' || argv[optind][1] == '\0') return -1;
    if (strcmp(argv[optind], "--") == 0) {
      ++optind;
      return -1;
    }
  }
  char* arg = argv[optind];
  int c = static_cast<signed char>(arg[_sp]);
  optopt = c;
  const char* letter = c == ':' ? nullptr : strchr(optstring, c);
  if (!letter) {
    if (opterr) pr_error(argv[0], illegal_option, c);
    advance(argv);
    return '?';
  }
  if (letter[1] == ':') {
    if (arg[_sp + 1] != '\0') {
      optarg = &arg[_sp + 1];
      ++optind;
    } else if (++optind >= argc) {
      if (opterr) pr_error(argv[0], needs_argument, c);
      _sp = 1;
      return '?';
    } else {
      optarg = argv[optind++];
    }
    _sp = 1;
    return c;
  }
  advance(argv);
  optarg = nullptr;
  return c;
}
