// The character table as loaded: the C locale with ASCII, derived from the
// classes of each value, and the single-byte code-set description.
#include "ctype/layout.h"

#include "support/export.h"

namespace amber::ctype {
namespace {

// W1 = 1, W2 = 0, W3 = 0, three unused bytes, at most one byte a character.
constexpr u8 single_byte_code_set[] = {1, 0, 0, 1, 0, 0, 1};
static_assert(cs1_width + sizeof single_byte_code_set == table_size);
static_assert(max_length == table_size - 1);

constexpr image build() {
  image t{};
  for (int c = 0; c < 256; ++c) {
    t.bytes[c + class_base] = ascii_class(c);
    t.bytes[c + conv_base] = ascii_conv(c);
  }
  for (usize i = 0; i < sizeof single_byte_code_set; ++i)
    t.bytes[cs1_width + i] = single_byte_code_set[i];
  return t;
}

constexpr image c_locale = build();

// A few rows of the table as the C locale fixes them.
static_assert(c_locale.bytes[0] == 0 && c_locale.bytes[conv_base - 1] == 0);
static_assert(c_locale.bytes['\t' + class_base] == 0x28);
static_assert(c_locale.bytes[' ' + class_base] == 0x48);
static_assert(c_locale.bytes['0' + class_base] == 0x84);
static_assert(c_locale.bytes['A' + class_base] == 0x81);
static_assert(c_locale.bytes['G' + class_base] == 0x01);
static_assert(c_locale.bytes['f' + class_base] == 0x82);
static_assert(c_locale.bytes['~' + class_base] == 0x10);
static_assert(c_locale.bytes[0x7f + class_base] == 0x20);
static_assert(c_locale.bytes[0x80 + class_base] == 0);
static_assert(c_locale.bytes['A' + conv_base] == 'a');
static_assert(c_locale.bytes[0xe4 + conv_base] == 0);

}  // namespace
}  // namespace amber::ctype

// Readers see this object as the array of the public headers; this file
// alone defines it, as the 521-byte image.
extern "C" {
amber::ctype::image __ctype = amber::ctype::c_locale;
}
AMBER_WEAK_ALIAS(__ctype, _ctype);
