// amber-mklevels: builds the four files of a level database (ltf.class,
// ltf.cat, ltf.alias, lid.internal) from a text description. The format is
// described in FORMAT.md beside this file. A program for the build machine.
//
//   amber-mklevels DESCRIPTION DIRECTORY
//
// DESCRIPTION "-" reads standard input. DIRECTORY (normally
// ROOT/etc/security/mac) is created with its parents when missing.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr unsigned name_record = 32;
// A record holds up to 32 four-byte group words in bytes 0-127, the classification in 128-129, the
// status in 130 and up to 32 two-byte group numbers in 132-195. Bytes 131 and 196-199 stay zero.
constexpr unsigned level_record = 200;
constexpr unsigned max_groups = 32;
// This equals max_groups times the 32 bits of a word, so category 1024 takes the last bit of the
// last word. Raising it alone would let build() index past Level::words.
constexpr unsigned max_category = 1024;
constexpr unsigned long max_number = 65535;

// Carries only the text of an error. main() catches it and puts the source name in front, with the
// line number when one applies.
struct Failure {
  std::string message;
};

[[noreturn]] void fail(const std::string& message) { throw Failure{message}; }

// Numbered names of one kind; the first record holding a name gives its
// number, as the library looks names up.
struct NameTable {
  const char* kind;
  std::map<unsigned long, std::string> names;

  void add(unsigned long n, const std::string& name) {
    // The limit is inclusive: a 32-byte name fills its record and leaves no NUL before the next
    // one.
    if (name.size() > name_record)
      fail(std::string(kind) + " name longer than 32 bytes: " + name);
    // emplace() leaves an existing entry alone and returns false, so a repeated number is an
    // error. Two numbers may share one name.
    if (!names.emplace(n, name).second)
      fail(std::string(kind) + " " + std::to_string(n) + " defined twice");
  }
  // The map is walked in ascending number order, so when a name occurs twice the lowest number
  // wins, whatever the order of the lines. n is left as it was when nothing matches.
  bool find(const std::string& name, unsigned long& n) const {
    for (const auto& [number, text] : names)
      if (text == name) {
        n = number;
        return true;
      }
    return false;
  }
  // A name's number is its record's position, so gaps are zero-filled records. With numbers 1 and
  // 3 the image has four records, 128 bytes, and records 0 and 2 are zero. An empty table still
  // gives one zero record.
  std::vector<unsigned char> image() const {
    unsigned long last = names.empty() ? 0 : names.rbegin()->first;
    std::vector<unsigned char> bytes((last + 1) * name_record, 0);
    for (const auto& [n, text] : names)
      std::memcpy(&bytes[n * name_record], text.data(), text.size());
    return bytes;
  }
};

struct Level {
  uint32_t words[max_groups] = {};
  uint16_t classification = 0;
  unsigned char status = 0;
};

bool parse_number(const std::string& s, unsigned long& n) {
  // Nine digits at most keep the value under 1000000000, which fits a 32-bit unsigned long without
  // overflow. On a false return n may already hold the digits read so far.
  if (s.empty() || s.size() > 9) return false;
  n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<unsigned long>(c - '0');
  }
  return true;
}

unsigned long number_field(const std::string& s, const char* what) {
  unsigned long n;
  // The order of the tests matters: n has no value until parse_number() has succeeded. Zero is
  // refused because record 0 of each image stands for no entry here.
  if (!parse_number(s, n) || n == 0 || n > max_number)
    fail(std::string("bad ") + what + " number: " + s);
  return n;
}

// A classification or category: a decimal number, or a name defined in the
// description.
unsigned long reference(const NameTable& table, const std::string& s) {
  unsigned long n;
  // Digits are tried first, so a name made of up to nine digits can be reached only by its number.
  // A number is returned without a lookup in the table, and the callers check its upper limit.
  if (parse_number(s, n)) {
    if (n == 0) fail(std::string(table.kind) + " number 0");
    return n;
  }
  if (!table.find(s, n)) fail(std::string("no ") + table.kind + " named " + s);
  return n;
}

unsigned char status_field(const std::string& s) {
  if (s == "active") return 'A';
  if (s == "inactive") return 'D';
  // "code:" is five characters, so a length of six leaves exactly one for the status byte itself:
  // "code:X" stores 'X'.
  if (s.size() == 6 && s.compare(0, 5, "code:") == 0 && s[5] != '\0')
    return static_cast<unsigned char>(s[5]);
  fail("bad status (active, inactive or code:C): " + s);
}

class Database {
 public:
  void line(const std::string& text, unsigned number) {
    // When there is no '#', find() gives npos and substr() keeps the whole line. Splitting on
    // white space below means that names can hold no blanks and are never empty.
    std::istringstream in(text.substr(0, text.find('#')));
    std::vector<std::string> f;
    for (std::string w; in >> w;) f.push_back(w);
    if (f.empty()) return;
    const std::string& what = f[0];
    if (what == "classification" || what == "category" || what == "alias") {
      if (f.size() != 3) fail(what + " takes a number and a name");
      NameTable& t = what == "classification" ? classes_
                     : what == "category"     ? categories_
                                              : aliases_;
      t.add(number_field(f[1], t.kind), f[2]);
    } else if (what == "level") {
      if (f.size() != 4) fail("level takes an identifier, a status and a level");
      add_level(number_field(f[1], "level"), status_field(f[2]), f[3], number);
    } else {
      fail("unknown entry: " + what);
    }
  }

  // Builds every level; `line` tells where the one that failed was.
  void resolve(unsigned& line) {
    // Levels are built in identifier order, not line order, so with several bad levels the one
    // with the lowest identifier is reported.
    for (const auto& [lid, p] : pending_) {
      line = p.line;
      levels_[lid] = build(p.text, p.status);
    }
  }

  void write(const std::string& dir) const {
    write_file(dir + "/ltf.class", classes_.image());
    write_file(dir + "/ltf.cat", categories_.image());
    write_file(dir + "/ltf.alias", aliases_.image());
    write_file(dir + "/lid.internal", level_image());
  }

 private:
  // Levels are resolved once every name is known, so names may be defined
  // after the levels that use them.
  void add_level(unsigned long lid, unsigned char status, const std::string& text,
                 unsigned line) {
    if (!pending_.emplace(lid, Pending{status, text, line}).second)
      fail("level " + std::to_string(lid) + " defined twice");
  }

  Level build(const std::string& text, unsigned char status) const {
    Level level;
    level.status = status;
    std::string::size_type colon = text.find(':');
    // Without a colon substr() takes the whole text, which is then a classification with no
    // categories.
    unsigned long c = reference(classes_, text.substr(0, colon));
    // number_field() has not seen this value: a classification given by number may have up to nine
    // digits, and the cast below would cut it to 16 bits.
    if (c > max_number) fail("classification number above 65535: " + text);
    level.classification = static_cast<uint16_t>(c);
    if (colon == std::string::npos) return level;
    std::string list = text.substr(colon + 1);
    // This is tested before any lookup, so a category that is itself named ALL cannot stand alone
    // in a list under that name.
    if (list == "ALL") {
      for (uint32_t& w : level.words) w = 0xffffffff;
      return level;
    }
    std::string::size_type start = 0;
    for (;;) {
      std::string::size_type comma = list.find(',', start);
      // On the last item comma is npos and the huge length is cut to the end of the string. An
      // empty item, as in "3:" or "3:1,", fails in reference() because no name is empty.
      std::string item = list.substr(start, comma - start);
      unsigned long n = reference(categories_, item);
      if (n > max_category) fail("category above 1024 in a level: " + item);
      // Categories count from 1 and from the top bit down: 1 is 0x80000000 in words[0], 32 is 1 in
      // words[0], and 33 is 0x80000000 in words[1].
      uint32_t bit = 0x80000000u >> ((n - 1) % 32);
      uint32_t& word = level.words[(n - 1) / 32];
      // Testing the bit, not the text, also catches a category given once by name and once by
      // number.
      if (word & bit) fail("category named twice in a level: " + item);
      word |= bit;
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return level;
  }

  // Little-endian records: the words of the groups present in ascending
  // group order, then classification, status, and the group list.
  std::vector<unsigned char> level_image() const {
    unsigned long last = levels_.empty() ? 0 : levels_.rbegin()->first;
    std::vector<unsigned char> bytes((last + 1) * level_record, 0);
    auto put16 = [](unsigned char* p, unsigned v) {
      p[0] = static_cast<unsigned char>(v);
      p[1] = static_cast<unsigned char>(v >> 8);
    };
    for (const auto& [lid, level] : levels_) {
      unsigned char* r = &bytes[lid * level_record];
      // slot counts the words stored, while g is the group's own index. Categories 1 and 65 give
      // words 0 and 2, stored side by side at bytes 0 and 4, with group numbers 1 and 3 at bytes
      // 132 and 134. Group numbers start at 1, so a zero entry is an unused one.
      unsigned slot = 0;
      for (unsigned g = 0; g < max_groups; ++g) {
        uint32_t w = level.words[g];
        if (w == 0) continue;
        for (unsigned b = 0; b < 4; ++b)
          r[4 * slot + b] = static_cast<unsigned char>(w >> (8 * b));
        put16(r + 132 + 2 * slot, g + 1);
        ++slot;
      }
      put16(r + 128, level.classification);
      r[130] = level.status;
    }
    return bytes;
  }

  static void write_file(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing first flushes the buffer, so a late write error is in the stream's state when it is
    // tested. A failed open shows up in the same test.
    out.close();
    if (!out) fail("cannot write " + path);
  }

  NameTable classes_{"classification", {}};
  NameTable categories_{"category", {}};
  NameTable aliases_{"alias", {}};
  struct Pending {
    unsigned char status;
    std::string text;
    unsigned line;
  };
  std::map<unsigned long, Pending> pending_;
  std::map<unsigned long, Level> levels_;
};

void make_directories(const std::string& dir) {
  for (std::string::size_type i = 1; i <= dir.size(); ++i) {
    // Starting at 1 skips the root slash. "/a/b" creates "/a" and then "/a/b", and a part that
    // exists already is accepted.
    if (i < dir.size() && dir[i] != '/') continue;
    std::string part = dir.substr(0, i);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
      fail("cannot create " + part + ": " + std::strerror(errno));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: amber-mklevels DESCRIPTION DIRECTORY\n";
    return 2;
  }
  const std::string source = argv[1];
  std::ifstream file;
  if (source != "-") {
    file.open(source);
    if (!file) {
      std::cerr << "amber-mklevels: cannot read " << source << "\n";
      return 1;
    }
  }
  std::istream& in = source == "-" ? std::cin : file;
  Database db;
  unsigned line_number = 0;
  try {
    for (std::string text; std::getline(in, text);) {
      ++line_number;
      db.line(text, line_number);
    }
    // Parsing and resolving both finish before any directory is made, so an error in the
    // description leaves the output untouched.
    db.resolve(line_number);
    // Zero means no line: errors from here on concern the output and are printed without a line
    // number.
    line_number = 0;
    make_directories(argv[2]);
    db.write(argv[2]);
  } catch (const Failure& f) {
    std::cerr << source;
    if (line_number) std::cerr << ":" << line_number;
    std::cerr << ": " << f.message << "\n";
    return 1;
  }
  return 0;
}
