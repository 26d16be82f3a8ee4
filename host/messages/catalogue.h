// Message catalogues: translated texts by catalogue and message number.
//
// File format, /usr/lib/locale/LOCALE/LC_MESSAGES/CATALOGUE (LOCALE is the
// current LC_MESSAGES locale): one message per line, a decimal message
// number, one or more blanks or tabs, then the text to the end of the line.
// In the text, \n stands for a newline, \t for a tab and \\ for a
// backslash; a backslash before any other character stands for that
// character (so "\ " keeps a leading blank). Empty lines and lines starting
// with '#' are ignored. When a number occurs twice the first line counts.
// host/locale/locale_files.md describes all the locale files.
//
// A catalogue is read once per locale and kept; one that cannot be read
// counts as empty, so every lookup falls back to its default text.
#pragma once

namespace host::messages {

// The text of message `number` of `catalogue` in the current LC_MESSAGES
// locale, or null when there is none (the C locale has none).
const char* find_text(const char* catalogue, int number)
    __attribute__((visibility("hidden")));

}  // namespace host::messages
