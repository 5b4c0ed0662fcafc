/*
 * Parses a decimal prefix with a saturating int64 accumulator; null text yields 0 with digits
 * false.
 */
#include "driver/text_utils.h"

#include <climits>

int32_t leadingDecimal(const char* text, bool* digits) {
  if (digits) *digits = false;
  if (!text) return 0;
  const char* p = text;
  while (isSpaceChar(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t value = 0;
  bool any = false;
  for (; *p >= '0' && *p <= '9'; ++p) {
    any = true;
    // Once value passes 2147483648, later digits are skipped, so int64 cannot overflow and either
    // sign still clamps.
    if (value <= static_cast<int64_t>(INT32_MAX) + 1) value = value * 10 + (*p - '0');
  }
  if (digits) *digits = any;
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}
