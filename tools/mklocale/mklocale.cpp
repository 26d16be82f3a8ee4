// amber-mklocale: builds the data files of one locale (LC_CTYPE,
// LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY and the LC_MESSAGES
// catalogue Xopen_info) from a text description. The description and the
// files are described in FORMAT.md beside this file. A program for the
// build machine.
//
//   amber-mklocale DESCRIPTION DIRECTORY
//
// DIRECTORY (normally ROOT/usr/lib/locale/NAME) is created with its
// parents when missing. On an error nothing is written.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "ctype/ascii.h"
#include "locale/c_time_names.h"

namespace {

struct Failure {
  std::string message;
};

[[noreturn]] void fail(const std::string& message) { throw Failure{message}; }

// The class table's layout, its class bits and the C locale's classes of
// the ASCII characters are the library's own: class bytes and
// case-conversion bytes by character, then the code-set description
// (widths of code sets 1-3, their screen widths, the longest character).
using namespace amber::ctype;
// The seven bytes of the code-set description start here; the constructor fills them all and an
// euc line replaces them.
constexpr unsigned code_set_base = cs1_width;

// The library's MB_LEN_MAX: no character may be longer, and setlocale
// refuses a table whose characters are.
constexpr unsigned mb_len_max = 5;

const std::map<std::string, unsigned char> class_names = {
    {"upper", upper}, {"lower", lower}, {"digit", digit},
    {"space", space}, {"punct", punct}, {"cntrl", cntrl},
    {"blank", blank}, {"xdigit", xdigit}};

// ASCII letters convert to the other case; every other byte to itself
// until a case line pairs it.
unsigned char default_conv(int c) {
  // The two tests make the table its own inverse for letters: 'A' gives 'a' and 'a' gives 'A', so
  // one table serves both directions.
  if (in(c, 'A', 'Z')) return static_cast<unsigned char>(c - 'A' + 'a');
  if (in(c, 'a', 'z')) return static_cast<unsigned char>(c - 'a' + 'A');
  return static_cast<unsigned char>(c);
}

// The monetary strings in the order of their words in the image, and the
// char fields in structure order.
const char* const money_strings[] = {
    "int_curr_symbol", "currency_symbol", "mon_decimal_point",
    "mon_thousands_sep", "mon_grouping", "positive_sign", "negative_sign"};
const char* const money_chars[] = {
    "int_frac_digits", "frac_digits", "p_cs_precedes", "p_sep_by_space",
    "n_cs_precedes", "n_sep_by_space", "p_sign_posn", "n_sign_posn"};
// Seven 4-byte string offsets from byte 12 end at 40, where the eight char fields begin; those end
// at 48, and the strings themselves follow the image. The 12 bytes before string_words stay zero.
constexpr unsigned image_size = 48, string_words = 12, char_fields = 40;

// The LC_TIME lines: lists of names, then single strings, in file order.
struct TimeItem {
  const char* keyword;
  // first is the index in Locale::time and count the number of strings the line must give. The
  // ranges follow one another: abmon takes 0-11, mon 12-23, and so on to pm_str at 42.
  unsigned first, count;
};
const TimeItem time_items[] = {
    {"abmon", 0, 12},   {"mon", 12, 12},    {"abday", 24, 7},
    {"day", 31, 7},     {"t_fmt", 38, 1},   {"d_fmt", 39, 1},
    {"d_t_fmt", 40, 1}, {"am_str", 41, 1},  {"pm_str", 42, 1}};
// The C locale's names are the host's own.
constexpr unsigned time_lines = host::locale::c_time_lines;
const char* const* const c_time = host::locale::c_time_text;

// Starts as a complete C-like locale, which the lines of the description then change one by one. A
// keyword that is not given therefore keeps its default in the output files.
struct Locale {
  unsigned char table[table_size] = {};
  std::string decimal_point = ".", thousands_sep, grouping;
  std::string money[7];
  // 127 is CHAR_MAX for a signed char, which the C standard uses for a monetary value that is not
  // available.
  int money_char[8] = {127, 127, 127, 127, 127, 127, 127, 127};
  std::vector<std::string> time{c_time, c_time + time_lines};
  std::string yes = "yes", no = "no";
  // Keywords already met, so that line() can refuse a second one.
  std::map<std::string, bool> seen;

  Locale() {
    for (int c = 0; c < 256; ++c) {
      table[class_base + c] = ascii_class(c);
      table[conv_base + c] = default_conv(c);
    }
    // Code set 1 has one-byte characters one column wide, sets 2 and 3 are absent, and the longest
    // character is one byte.
    const unsigned char single[] = {1, 0, 0, 1, 0, 0, 1};
    std::memcpy(table + code_set_base, single, sizeof single);
  }
};

// One token of a line: a word, or a quoted string with its escapes undone.
struct Token {
  std::string text;
  // Keeps "5" in quotes apart from the number 5, and a quoted word apart from a keyword, once the
  // quotes themselves are gone.
  bool quoted;
};

int hex_value(char c) {
  // Setting bit 0x20 folds 'A'-'F' onto 'a'-'f', so both cases are read. -1 marks any other
  // character and ends an escape in unescape().
  if (in(c, '0', '9')) return c - '0';
  if (in(c | 0x20, 'a', 'f')) return (c | 0x20) - 'a' + 10;
  return -1;
}

// On entry i is at the opening quote; on return it is just past the closing one, where tokens()
// goes on.
std::string unescape(const std::string& line, size_t& i) {
  std::string out;
  for (++i; i < line.size() && line[i] != '"'; ++i) {
    char c = line[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash that ends the line leaves i at the end, so the check after the loop reports the
    // missing quote.
    if (++i == line.size()) break;
    c = line[i];
    if (c == 'n') out += '\n';
    else if (c == 't') out += '\t';
    else if (c == 'x') {
      // At most two digits are taken, so "\x411" is 'A' followed by '1'. The loop looks one
      // character ahead and leaves i on the last digit used, since the for loop steps past it.
      int v = 0, n = 0;
      while (n < 2 && i + 1 < line.size() && hex_value(line[i + 1]) >= 0)
        v = v * 16 + hex_value(line[++i]), ++n;
      if (n == 0) fail("\\x without hexadecimal digits");
      out += static_cast<char>(v);
    } else if (in(c, '0', '7')) {
      // Up to three digits are taken, the first already in v. "\101" is 65, while "\400" would be
      // 256 and is refused because it does not fit a byte.
      int v = c - '0', n = 1;
      while (n < 3 && i + 1 < line.size() && in(line[i + 1], '0', '7'))
        v = v * 8 + (line[++i] - '0'), ++n;
      if (v > 255) fail("octal escape above \\377");
      out += static_cast<char>(v);
    } else {
      out += c;  // \\ \" and any other character stand for themselves
    }
  }
  if (i >= line.size()) fail("string without its closing quote");
  ++i;
  return out;
}

std::vector<Token> tokens(const std::string& line) {
  std::vector<Token> out;
  size_t i = 0;
  for (;;) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // A '#' is tested only between tokens and in unquoted words, so one inside a quoted string is
    // kept as text.
    if (i == line.size() || line[i] == '#') return out;
    if (line[i] == '"') {
      out.push_back({unescape(line, i), true});
      continue;
    }
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '#') ++i;
    out.push_back({line.substr(start, i - start), false});
  }
}

// Decimal, or hexadecimal after "0x": a leading zero does not make a
// number octal.
long number(const Token& t, long lo, long hi) {
  if (t.quoted || t.text.empty()) fail("expected a number, got \"" + t.text + "\"");
  // Steps over a sign so that the "0x" test also works for "-0x10". The base is passed to stol()
  // explicitly, and "010" is therefore ten.
  const size_t at = t.text[0] == '-' || t.text[0] == '+' ? 1 : 0;
  const bool hex = t.text.size() > at + 1 && t.text[at] == '0' && (t.text[at + 1] | 0x20) == 'x';
  size_t used = 0;
  long v;
  // stol() throws both for text with no digits and for a value too large for a long; both become a
  // Failure, which main() can report with its line.
  try {
    v = std::stol(t.text, &used, hex ? 16 : 10);
  } catch (...) {
    fail("not a number: " + t.text);
  }
  // stol() stops quietly at the first character it cannot use, so "12a" would otherwise pass as
  // 12.
  if (used != t.text.size()) fail("not a number: " + t.text);
  if (v < lo || v > hi)
    fail(t.text + " is outside " + std::to_string(lo) + "-" + std::to_string(hi));
  return v;
}

const std::string& string_arg(const Token& t) {
  if (!t.quoted) fail("expected a quoted string, got " + t.text);
  return t.text;
}

void want(const std::vector<Token>& args, size_t n, const std::string& keyword) {
  if (args.size() != n)
    fail(keyword + " takes " + std::to_string(n) + " argument(s), got " +
         std::to_string(args.size()));
}

// "0xC0-0xD6" or "0xD7": a range of character values.
void byte_range(const Token& t, int& lo, int& hi) {
  if (t.quoted) fail("expected a character range, got \"" + t.text + "\"");
  // The search starts at 1 so that a leading minus is not taken for the separator: "-5" goes to
  // number() whole and is refused as outside 0-255. "0xC0-0xD6" splits into 192 and 214.
  size_t dash = t.text.find('-', 1);
  Token a{t.text.substr(0, dash), false};
  lo = static_cast<int>(number(a, 0, 255));
  hi = lo;
  if (dash != std::string::npos) {
    hi = static_cast<int>(number(Token{t.text.substr(dash + 1), false}, 0, 255));
    if (hi < lo) fail("empty range " + t.text);
  }
}

void ctype_line(Locale& l, const std::string& key, const std::vector<Token>& args) {
  if (key == "class") {
    if (args.size() < 2) fail("class takes a class name and ranges");
    auto c = class_names.find(args[0].text);
    if (args[0].quoted || c == class_names.end()) fail("unknown class " + args[0].text);
    for (size_t i = 1; i < args.size(); ++i) {
      int lo, hi;
      byte_range(args[i], lo, hi);
      // Bits are added to those already there, so a character can be in several classes and a
      // class line never takes away one of the ASCII defaults.
      for (int v = lo; v <= hi; ++v) l.table[class_base + v] |= c->second;
    }
  } else if (key == "case") {
    want(args, 2, key);
    int lo, hi;
    byte_range(args[0], lo, hi);
    int first = static_cast<int>(number(args[1], 0, 255));
    // Checked before the loop, which would otherwise index past the 256 conversion bytes. For
    // 0xC0-0xD6 and 0xE0 the last partner is 0xE0 + 22 = 0xF6.
    if (first + (hi - lo) > 255) fail("lower-case range runs past 0xFF");
    for (int v = lo; v <= hi; ++v) {
      // Each pair is stored both ways: 0xC0 gives 0xE0 and 0xE0 gives 0xC0. Class bits do not
      // change here, so upper and lower need class lines of their own.
      int w = first + (v - lo);
      l.table[conv_base + v] = static_cast<unsigned char>(w);
      l.table[conv_base + w] = static_cast<unsigned char>(v);
    }
  } else {  // euc
    want(args, 6, key);
    unsigned char w[6];
    // Code set 1 must have a width of at least 1, while 0 marks set 2 or 3 as absent. The limit of
    // 254 leaves room for the added 1 below, so the sum still fits a byte.
    for (int i = 0; i < 6; ++i) w[i] = static_cast<unsigned char>(number(args[i], i == 0 ? 1 : 0, 254));
    std::memcpy(l.table + code_set_base, w, 6);
    // In EUC a character of set 2 or 3 has a single-shift byte in front, which its width does not
    // count. Widths 2, 1 and 2 give lengths 2, 2 and 3, so the longest is 3. An absent set counts
    // as 1.
    l.table[max_length] = std::max({w[0], static_cast<unsigned char>(w[1] ? w[1] + 1 : 1),
                                    static_cast<unsigned char>(w[2] ? w[2] + 1 : 1)});
    if (l.table[max_length] > mb_len_max)
      fail("euc: a character of " + std::to_string(l.table[max_length]) +
           " bytes is longer than MB_LEN_MAX (" + std::to_string(mb_len_max) + ")");
  }
}

// The length is in bytes, so a multibyte character is refused.
void one_char(const std::string& s, bool may_be_empty, const std::string& key) {
  if (s.size() > 1 || (s.empty() && !may_be_empty))
    fail(key + " must be " + (may_be_empty ? "at most " : "") + "one character");
}

// Needs at least one token; main() skips lines that are blank or only a comment. The first failure
// ends the run, so a half-changed Locale is never written out.
void line(Locale& l, const std::vector<Token>& t) {
  const std::string& key = t[0].text;
  if (t[0].quoted) fail("a line starts with a keyword");
  std::vector<Token> args(t.begin() + 1, t.end());
  // class and case lines add to the table and may be repeated. Any other keyword sets its value
  // once.
  if (key != "class" && key != "case" && !l.seen.emplace(key, true).second)
    fail(key + " given twice");
  if (key == "class" || key == "case" || key == "euc") return ctype_line(l, key, args);
  if (key == "decimal_point" || key == "thousands_sep" || key == "grouping") {
    want(args, 1, key);
    const std::string& s = string_arg(args[0]);
    if (key == "decimal_point") one_char(s, false, key), l.decimal_point = s;
    else if (key == "thousands_sep") one_char(s, true, key), l.thousands_sep = s;
    else l.grouping = s;
    return;
  }
  for (int i = 0; i < 7; ++i)
    if (key == money_strings[i]) {
      want(args, 1, key);
      l.money[i] = string_arg(args[0]);
      return;
    }
  for (int i = 0; i < 8; ++i)
    if (key == money_chars[i]) {
      want(args, 1, key);
      // The range is that of a signed char, because monetary_file() stores the value as one byte.
      l.money_char[i] = static_cast<int>(number(args[0], -128, 127));
      return;
    }
  for (const TimeItem& item : time_items)
    if (key == item.keyword) {
      want(args, item.count, key);
      for (unsigned i = 0; i < item.count; ++i) {
        const std::string& s = string_arg(args[i]);
        // time_file() ends each string with a newline, so a newline inside one would shift all the
        // strings after it.
        if (s.find('\n') != std::string::npos || s.find('\0') != std::string::npos)
          fail(key + " names hold no newline or NUL");
        l.time[item.first + i] = s;
      }
      return;
    }
  if (key == "yesstr" || key == "nostr") {
    want(args, 1, key);
    (key == "yesstr" ? l.yes : l.no) = string_arg(args[0]);
    return;
  }
  fail("unknown keyword " + key);
}

// Byte 0 is the decimal point, which is never empty, and byte 1 the separator, or NUL when there
// is none, so that grouping always starts at byte 2. The defaults give two bytes.
std::string numeric_file(const Locale& l) {
  std::string out = l.decimal_point;
  out += l.thousands_sep.empty() ? '\0' : l.thousands_sep[0];
  return out + l.grouping;
}

// Writes the low byte first whatever the build machine's byte order. out must already reach to at
// + 4.
void put_word(std::string& out, unsigned at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>(v >> (8 * i));
}

std::string monetary_file(const Locale& l) {
  std::string out(image_size, '\0'), strings;
  for (int i = 0; i < 7; ++i) {
    // Each offset counts from the start of the strings, not of the file, and is taken before its
    // string is added. If the first string has four bytes, the second offset is 5. With the
    // defaults the offsets are 0 to 6 and the file is 55 bytes long.
    put_word(out, string_words + 4 * i, static_cast<uint32_t>(strings.size()));
    strings += l.money[i];
    strings += '\0';
  }
  for (int i = 0; i < 8; ++i) out[char_fields + i] = static_cast<char>(l.money_char[i]);
  return out + strings;
}

std::string time_file(const Locale& l) {
  std::string out;
  for (const std::string& s : l.time) out += s + '\n';
  return out;
}

// A catalogue text: newlines, tabs and backslashes escaped, and a leading
// blank kept by a backslash.
std::string catalogue_text(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '\\') out += "\\\\";
    else if (c == ' ' && out.empty()) out += "\\ ";
    else out += c;
  }
  return out;
}

std::string messages_file(const Locale& l) {
  // Indexes 38 to 40 are t_fmt, d_fmt and d_t_fmt in time_items and must move with that table. The
  // position in this array, plus one, is the message number.
  const std::string texts[] = {l.time[38], l.time[39], l.time[40], l.yes, l.no};
  std::string out = "# Xopen_info: time, date and date-and-time formats, yes, no\n";
  for (int i = 0; i < 5; ++i) out += std::to_string(i + 1) + " " + catalogue_text(texts[i]) + "\n";
  return out;
}

void make_dirs(const std::string& path) {
  // Each prefix that ends at a slash or at the end is created in turn, parents first.
  for (size_t i = 1; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '/')
      if (mkdir(path.substr(0, i).c_str(), 0755) != 0 && errno != EEXIST)
        fail("cannot create " + path.substr(0, i) + ": " + std::strerror(errno));
}

void write(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the test brings out errors from data still in the buffer; a file that could
  // not be opened fails here too.
  if (!f.flush()) fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: amber-mklocale DESCRIPTION DIRECTORY\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 1;
  }
  Locale l;
  std::string text;
  int n = 0;
  // Reading has its own try block because its errors belong to line n; those of the second block
  // concern the output and have no line.
  try {
    while (std::getline(in, text)) {
      ++n;
      std::vector<Token> t = tokens(text);
      if (!t.empty()) line(l, t);
    }
  } catch (const Failure& f) {
    std::cerr << argv[1] << ":" << n << ": " << f.message << "\n";
    return 1;
  }
  try {
    const std::string dir = argv[2];
    // Making the catalogue's directory also makes the locale directory above it, which the other
    // files need.
    make_dirs(dir + "/LC_MESSAGES");
    write(dir + "/LC_CTYPE", std::string(reinterpret_cast<char*>(l.table), table_size));
    write(dir + "/LC_NUMERIC", numeric_file(l));
    write(dir + "/LC_TIME", time_file(l));
    // The file is created with no content.
    write(dir + "/LC_COLLATE", "");
    write(dir + "/LC_MONETARY", monetary_file(l));
    write(dir + "/LC_MESSAGES/Xopen_info", messages_file(l));
  } catch (const Failure& f) {
    std::cerr << "amber-mklocale: " << f.message << "\n";
    return 1;
  }
  return 0;
}
