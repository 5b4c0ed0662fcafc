#ifndef TESSARY_DRIVER_TEXT_UTILS_H
#define TESSARY_DRIVER_TEXT_UTILS_H

// Locale-independent number reading for option and comment texts, and
// number writing for message lines.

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

// Writes value in decimal, with its sign, into out (room for 11 characters,
// no terminator) and returns the count. No library call, so the fault
// handler may use it as well as every message line.
inline int formatDecimal(int value, char* out) {
  char digits[10];
  int n = 0;
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  int length = 0;
  if (value < 0) out[length++] = '-';
  while (n > 0) out[length++] = digits[--n];
  return length;
}

#endif
