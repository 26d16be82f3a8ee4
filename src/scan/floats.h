// The text-to-floating conversions that floating fields are handed to.
#pragma once

extern "C" {
double atof(const char* s) __attribute__((weak));
long double strtold(const char* s, char** end) __attribute__((weak));
}
