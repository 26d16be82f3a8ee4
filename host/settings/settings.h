// The host's own settings: the AMBER_* variables of the environment, every
// one of them read through here. A program in secure-execution mode honours
// none of them. The kernel reports that mode (AT_SECURE) for set-user-id,
// set-group-id and file-capability programs, whose environment belongs to
// whoever starts them rather than to whoever granted the privileges.
#pragma once

namespace host::settings {

// Never defined: a setting name without the prefix calls it while being
// compiled, which stops the build.
void name_lacks_amber_prefix();

// The variable name of a setting, checked when compiled.
class Name {
 public:
  consteval Name(const char* text) : text_(text) {
    constexpr char prefix[] = "AMBER_";
    for (int i = 0; prefix[i]; ++i)
      if (text[i] != prefix[i]) name_lacks_amber_prefix();
    while (text[length_]) ++length_;
  }
  const char* text() const { return text_; }
  int length() const { return length_; }

 private:
  const char* text_;
  int length_ = 0;
};

// Whether the program runs in secure-execution mode. Decided once, by one
// of the host's first initialisers; until then, or when the loader handed that
// initialiser no environment to find the auxiliary vector by, the answer is
// yes.
bool secure();

// Whether start-up has handed the program its environment (set `_environ`).
// Before that a setting is read from the environment the loader passed to
// the initialisers, and the program may still change it before its first
// use.
bool started();

// The setting's value (empty when set to nothing), or null when it is unset
// or the program runs in secure-execution mode.
const char* get(Name name);

}  // namespace host::settings
