// The three-letter name counters: a little-endian base-26 number in
// letters, the first letter the lowest digit.
#pragma once

namespace tempfiles {

class NameCounter {
 public:
  explicit constexpr NameCounter(char first)
      : first_(first), text_{first, first, first, '\0'} {}

  const char* text() const { return text_; }

  // Every leading last letter becomes the first letter and the next one is
  // increased; after three last letters the counter starts over.
  void advance() {
    const char last = static_cast<char>(first_ + 25);
    for (int i = 0; i < letters; ++i) {
      if (text_[i] != last) {
        ++text_[i];
        return;
      }
      text_[i] = first_;
    }
  }

 private:
  static constexpr int letters = 3;
  char first_;
  char text_[letters + 1];
};

// One counter for each family of names; defined in counters.cpp.
extern NameCounter tmpnam_counter, tmpfile_counter, tempnam_counter;

}  // namespace tempfiles
