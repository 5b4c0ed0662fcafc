#ifndef TESSARY_DRIVER_TEXT_UTILS_H
#define TESSARY_DRIVER_TEXT_UTILS_H

// Locale-independent number reading for option and comment texts.

#include <cstdint>

// The leading decimal number of a text as the C library reads it (blanks,
// an optional sign, digits up to the first non-digit; 0 when there are
// none), saturated to the range of a 32-bit int instead of overflowing.
// digits, when given, tells whether any digit was read.
int32_t leadingDecimal(const char* text, bool* digits = nullptr);

#endif
