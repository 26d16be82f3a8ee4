/*
 * Defines the mode word once, with its value fixed at 0.
 */
#include "frame/lib_version.h"

extern "C" const int _lib_version = 0;
