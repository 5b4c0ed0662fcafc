// Value display of the Verilog writer: a simulation value as the text of a
// display format.
//   representations to bit vectors
//   the vector path: trimming, digit formats, decimal, time, string, real
//   printValue

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tree/design_object.h"
#include "tree/time_scale.h"
#include "tree/verilog_writer.h"

void (*printValueRoutine)(std::ostream& os, const void* value, int format, VValueType type, int width, int minimal,
                          VDesignObject* scope) = printValue;

namespace {

// One logic value per byte, byte 0 the least significant bit.
using BitVector = std::vector<unsigned char>;

uint32_t wordAt(const void* value, int index) {
  uint32_t word = 0;
  std::memcpy(&word, static_cast<const unsigned char*>(value) + 4 * index, sizeof word);
  return word;
}

// Bits above 32 copy the sign.
BitVector wordBits(uint32_t word, int width) {
  BitVector bits(static_cast<std::size_t>(width));
  for (int k = 0; k < width; ++k) bits[k] = k < 32 ? (word >> k) & 1 : (word >> 31) & 1;
  return bits;
}

// Value plane first, unknown plane second; nothing above 32 bits.
BitVector packedBits(const void* value, int width) {
  const uint32_t plane = wordAt(value, 0);
  const uint32_t unknown = wordAt(value, 1);
  BitVector bits(static_cast<std::size_t>(width), LOGIC_0);
  for (int k = 0; k < width && k < 32; ++k)
    bits[k] = static_cast<unsigned char>(((plane >> k) & 1) | (((unknown >> k) & 1) << 1));
  return bits;
}

bool isKnown(unsigned char b) { return b == LOGIC_0 || b == LOGIC_1; }

bool allKnown(const BitVector& bits, int width) {
  for (int k = 0; k < width; ++k)
    if (!isKnown(bits[k])) return false;
  return true;
}

// The low 32 bits as a signed number; 0 when any bit is unknown.
int32_t bitsToInt(const BitVector& bits, int width) {
  uint32_t value = 0;
  for (int k = width - 1; k >= 0; --k) {
    if (!isKnown(bits[k])) return 0;
    value = (value << 1) | bits[k];
  }
  return static_cast<int32_t>(value);
}

// value * factor, cut to the width; all X when a bit is unknown.
void multiplyBits(BitVector& bits, int width, uint64_t factor) {
  if (!allKnown(bits, width)) {
    for (int k = 0; k < width; ++k) bits[k] = LOGIC_X;
    return;
  }
  BitVector product(static_cast<std::size_t>(width), LOGIC_0);
  for (int shift = 0; shift < 64 && shift < width; ++shift) {
    if (!((factor >> shift) & 1)) continue;
    unsigned carry = 0;
    for (int k = shift; k < width; ++k) {
      const unsigned sum = product[k] + bits[k - shift] + carry;
      product[k] = static_cast<unsigned char>(sum & 1);
      carry = sum >> 1;
    }
  }
  bits.swap(product);
}

// Leading zeros go, except one in front of an X or Z; a run of leading X
// or Z keeps one; at least one bit stays.
int trimmedWidth(const BitVector& bits, int width) {
  int w = width;
  const unsigned char top = bits[w - 1];
  if (top == LOGIC_X || top == LOGIC_Z) {
    while (w > 1 && bits[w - 2] == top) --w;
  } else if (top == LOGIC_0) {
    while (w > 1 && bits[w - 2] == LOGIC_0) --w;
    if (w > 1 && bits[w - 2] == LOGIC_1) --w;
  }
  return w;
}

// The number of decimal digits of 2^w - 1.
int decimalDigits(int width) {
  if (width > 64) return static_cast<int>(0.5 + 0.30102347983142685 * width);
  uint64_t largest = width >= 64 ? UINT64_MAX : (uint64_t{1} << width) - 1;
  int digits = 1;
  while (largest >= 10) {
    largest /= 10;
    ++digits;
  }
  return digits;
}

void padded(std::ostream& os, const std::string& text, int field) {
  for (int i = static_cast<int>(text.size()); i < field; ++i) os << ' ';
  os << text;
}

// The unsigned value of known bits in decimal, of any width.
std::string unsignedDecimal(const BitVector& bits, int width) {
  std::vector<uint32_t> limbs(static_cast<std::size_t>((width + 31) / 32), 0);
  for (int k = 0; k < width; ++k)
    if (bits[k] == LOGIC_1) limbs[k / 32] |= uint32_t{1} << (k % 32);
  std::string reversed;
  for (;;) {
    bool zero = true;
    uint64_t remainder = 0;
    for (std::size_t i = limbs.size(); i-- > 0;) {
      const uint64_t current = (remainder << 32) | limbs[i];
      limbs[i] = static_cast<uint32_t>(current / 1000000000u);
      remainder = current % 1000000000u;
      if (limbs[i]) zero = false;
    }
    for (int d = 0; d < 9; ++d) {
      reversed += static_cast<char>('0' + remainder % 10);
      remainder /= 10;
      if (zero && remainder == 0) break;
    }
    if (zero) break;
  }
  while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
  return std::string(reversed.rbegin(), reversed.rend());
}

void printDecimalBits(std::ostream& os, const BitVector& bits, int width, int field) {
  if (allKnown(bits, width)) {
    padded(os, unsignedDecimal(bits, width), field);
    return;
  }
  bool allUnknown = true, allZ = true, anyX = false;
  for (int k = 0; k < width; ++k) {
    if (isKnown(bits[k])) allUnknown = false;
    if (bits[k] != LOGIC_Z) allZ = false;
    if (bits[k] == LOGIC_X) anyX = true;
  }
  const char c = allZ ? 'z' : allUnknown ? 'x' : anyX ? 'X' : 'Z';
  padded(os, std::string(1, c), field);
}

void printDigitBits(std::ostream& os, const BitVector& bits, int width, int group) {
  static const char kDigits[] = "0123456789abcdef";
  int top = width % group;
  if (top == 0) top = group;
  for (int high = width; high > 0;) {
    const int size = high == width ? top : group;
    const int low = high - size;
    int xs = 0, zs = 0, value = 0;
    for (int k = high - 1; k >= low; --k) {
      if (bits[k] == LOGIC_X) ++xs;
      if (bits[k] == LOGIC_Z) ++zs;
      value = (value << 1) | (bits[k] & 1);
    }
    if (xs)
      os << (xs == size ? 'x' : 'X');
    else if (zs)
      os << (zs == size ? 'z' : 'Z');
    else
      os << kDigits[value];
    high = low;
  }
}

// Groups of 8 bits from bit 0 up; the top group lacks its upper bits when
// the width is no multiple of 8, and they read as 0.
void printStringBits(std::ostream& os, const BitVector& bits, int width) {
  for (int group = (width + 7) / 8 - 1; group >= 0; --group) {
    int value = 0;
    bool unknown = false;
    for (int k = 8 * group + 7; k >= 8 * group; --k) {
      const unsigned char b = k < width ? bits[k] : static_cast<unsigned char>(LOGIC_0);
      if (!isKnown(b)) unknown = true;
      value = (value << 1) | (b & 1);
    }
    if (!unknown && value) os << static_cast<char>(value);
  }
}

uint64_t timeFactor(VDesignObject* scope) {
  const int finest = designFinestPrecision();
  return static_cast<uint64_t>(timeScaleFactor(finest, scope ? scope->getTimeUnit() : finest));
}

void printVector(std::ostream& os, BitVector& bits, int width, int format, bool minimal, VDesignObject* scope) {
  if (width <= 0) return;
  // The product needs the value's whole width; trimming comes after it.
  if (format == VALUE_FORMAT_TIME) multiplyBits(bits, width, timeFactor(scope));
  const int w = minimal ? trimmedWidth(bits, width) : width;
  switch (format) {
    case VALUE_FORMAT_HEX: printDigitBits(os, bits, w, 4); break;
    case VALUE_FORMAT_OCTAL: printDigitBits(os, bits, w, 3); break;
    case VALUE_FORMAT_BINARY: printDigitBits(os, bits, w, 1); break;
    case VALUE_FORMAT_DECIMAL: printDecimalBits(os, bits, w, minimal ? 0 : decimalDigits(w)); break;
    case VALUE_FORMAT_TIME: printDecimalBits(os, bits, w, minimal ? 0 : 20); break;
    case VALUE_FORMAT_STRING: printStringBits(os, bits, w); break;
    case VALUE_FORMAT_REAL: padded(os, std::to_string(bitsToInt(bits, w)), minimal ? 0 : 20); break;
    default: break;
  }
}

void printReal(std::ostream& os, double value, int format, bool minimal, VDesignObject* scope) {
  // Room for the widest fixed-point double.
  char text[400];
  if (format == VALUE_FORMAT_TIME)
    std::snprintf(text, sizeof text, "%.0f", value * static_cast<double>(timeFactor(scope)));
  else
    std::snprintf(text, sizeof text, "%g", value);
  padded(os, text, minimal ? 0 : 20);
}

}  // namespace

void printValue(std::ostream& os, const void* value, int format, VValueType type, int width, int minimal,
                VDesignObject* scope) {
  if (!value || format < VALUE_FORMAT_HEX || format > VALUE_FORMAT_REAL) return;
  BitVector bits;
  switch (type) {
    case VALUE_WORD:
      if (format == VALUE_FORMAT_DECIMAL) {
        padded(os, std::to_string(static_cast<int32_t>(wordAt(value, 0))), minimal ? 0 : 11);
        return;
      }
      if (width <= 0) return;
      bits = wordBits(wordAt(value, 0), width);
      break;
    case VALUE_BIT:
      // The representation holds one bit whatever width is claimed.
      bits.assign(static_cast<const unsigned char*>(value), static_cast<const unsigned char*>(value) + 1);
      width = 1;
      break;
    case VALUE_BYTES:
      if (width <= 0) return;
      bits.assign(static_cast<const unsigned char*>(value), static_cast<const unsigned char*>(value) + width);
      break;
    case VALUE_PACKED:
      if (width <= 0) return;
      bits = packedBits(value, width);
      break;
    case VALUE_REAL: {
      double real = 0;
      std::memcpy(&real, value, sizeof real);
      printReal(os, real, format, minimal, scope);
      return;
    }
    default:
      return;
  }
  printVector(os, bits, width, format, minimal != 0, scope);
}
