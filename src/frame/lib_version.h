// The compilation-mode word: 0 selects the traditional behaviour where the
// library has two. Declared without its value so every test reads it at run
// time.
#pragma once

extern "C" const int _lib_version;
