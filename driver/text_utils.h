#ifndef TESSARY_DRIVER_TEXT_UTILS_H
#define TESSARY_DRIVER_TEXT_UTILS_H

// Locale-independent number reading for option and comment texts.

#include <cstdint>

// Blank, tab, line feed, carriage return, vertical tab or form feed, as the
// C locale has them.
inline bool isSpaceChar(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The leading decimal number of a text as the C library reads it (blanks,
// an optional sign, digits up to the first non-digit; 0 when there are
// none), saturated to the range of a 32-bit int instead of overflowing.
// digits, when given, tells whether any digit was read.
int32_t leadingDecimal(const char* text, bool* digits = nullptr);

#endif
