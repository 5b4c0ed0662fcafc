// The number record: the bits of a based number and the extension and
// truncation messages of its digit text.
//   Digits
//   Based digits (binary, octal, hexadecimal)
//   Decimal digits
//   The record

#include "lint/number_data.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <vector>

#include "driver/message_ids.h"
#include "lint/lint_trace.h"
#include "tree/arena.h"
#include "tree/design_object.h"
#include "tree/expressions.h"

// ---- Digits

namespace {

enum DigitKind : unsigned char { DIGIT_VALUE, DIGIT_X, DIGIT_Z, DIGIT_Q };

DigitKind kindOf(char c) {
  switch (c) {
    case 'x':
    case 'X':
      return DIGIT_X;
    case 'z':
    case 'Z':
      return DIGIT_Z;
    case '?':
      return DIGIT_Q;
    default:
      return DIGIT_VALUE;
  }
}

unsigned digitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  return 0;
}

unsigned char bitOfKind(DigitKind kind) {
  switch (kind) {
    case DIGIT_X:
      return LOGIC_X;
    case DIGIT_Z:
    case DIGIT_Q:
      return LOGIC_Z;
    default:
      return LOGIC_0;
  }
}

int highestOne(unsigned v) {
  int h = -1;
  for (; v; v >>= 1) ++h;
  return h;
}

const char* digitsOf(VDesignObject* number) {
  const char* text = number->getRepresentation();
  return text ? text : "";
}

int32_t storedWidth(int64_t width) {
  const int64_t limit = clampWidth(INT32_MAX);
  return static_cast<int32_t>(std::max<int64_t>(0, std::min(width, limit)));
}

// Bits from the least significant end up to the highest 1, X or Z; at
// least 1.
int32_t significantBits(const std::vector<unsigned char>& bits) {
  for (std::size_t i = 0; i < bits.size(); ++i)
    if (bits[i] != LOGIC_0) return static_cast<int32_t>(bits.size() - i);
  return 1;
}

}  // namespace

int64_t basedNumberWidth(VDesignObject* number) {
  const int w = number ? number->getNumberWidth() : 0;
  return w > 0 ? w : 32;
}

// ---- Based digits

namespace {

struct BasedParse {
  std::vector<unsigned char> bits;
  int number = 0;  // the message to report, 0 for none
};

BasedParse parseBasedNumber(VDesignObject* number, int bitsPerDigit, int32_t maxBits) {
  const char* text = digitsOf(number);
  const unsigned mask = (1u << bitsPerDigit) - 1;
  int64_t digits = 0;
  DigitKind leading = DIGIT_VALUE;
  int64_t highest = -1;  // the highest 1 bit, none before the first 1-valued digit
  for (const char* p = text; *p; ++p) {
    if (*p == '_') continue;
    const DigitKind kind = kindOf(*p);
    if (digits++ == 0) leading = kind;
    if (highest >= 0)
      highest += bitsPerDigit;
    else if (kind == DIGIT_VALUE && (digitValue(*p) & mask))
      highest = highestOne(digitValue(*p) & mask);
  }

  BasedParse out;
  const int64_t width = basedNumberWidth(number);
  const int64_t need = (width + bitsPerDigit - 1) / bitsPerDigit;
  if (digits < need) {
    if (width == 32 && !number->getWasWidthed())
      out.number = WARN_EXTND_IMPLIED_32;
    else if (leading == DIGIT_Z)
      out.number = WARN_CONST_EXTND_Z;
    else if (leading == DIGIT_Q)
      out.number = WARN_CONST_EXTND_Q;
    else if (leading == DIGIT_X)
      out.number = WARN_CONST_EXTND_X;
    else
      out.number = WARN_CONST_EXTND;
  } else if (digits > need || highest + 1 > width) {
    out.number = WARN_TRUNC_BITS;
  } else if (digits * bitsPerDigit > width) {
    out.number = WARN_TRUNC_MSB_ZERO;
  }

  // Filled by the leading digit, then digit by digit from the right; what
  // lies past the stored width is dropped.
  out.bits.assign(static_cast<std::size_t>(maxBits), bitOfKind(leading));
  int64_t position = 0;
  for (std::size_t i = std::strlen(text); i-- > 0 && position < maxBits;) {
    const char c = text[i];
    if (c == '_') continue;
    const DigitKind kind = kindOf(c);
    const unsigned value = digitValue(c) & mask;
    for (int k = 0; k < bitsPerDigit && position + k < maxBits; ++k) {
      const unsigned char bit = kind == DIGIT_VALUE ? static_cast<unsigned char>((value >> k) & 1u) : bitOfKind(kind);
      out.bits[static_cast<std::size_t>(maxBits - 1 - (position + k))] = bit;
    }
    position += bitsPerDigit;
  }
  return out;
}

// ---- Decimal digits

// The value is converted exactly, however many digits it has, in limbs of
// 32 bits. Whether it passes the width is read from its digit count where
// that decides it; otherwise the limbs reach just past the width, and a value
// that has passed it stays past it as digits are added.
BasedParse parseDecimalNumber(VDesignObject* number, int32_t maxBits) {
  const char* text = digitsOf(number);
  BasedParse out;
  int64_t significant = 0;  // digits after the leading zeros
  DigitKind unknown = DIGIT_VALUE;
  for (const char* p = text; *p; ++p) {
    if (*p == '_') continue;
    if (kindOf(*p) != DIGIT_VALUE && unknown == DIGIT_VALUE) unknown = kindOf(*p);
    if (significant || *p != '0') ++significant;
  }
  if (unknown != DIGIT_VALUE) {
    // A decimal x or z stands for every bit.
    out.bits.assign(static_cast<std::size_t>(maxBits), bitOfKind(unknown));
    return out;
  }

  // n significant digits hold a value in [10^(n-1), 10^n).
  const int64_t width = basedNumberWidth(number);
  const double log2Of10 = 3.321928094887362;
  bool decided = true;
  bool overflow = false;
  if (significant > 0) {
    if (static_cast<double>(significant - 1) * log2Of10 >= static_cast<double>(width + 1))
      overflow = true;
    else if (static_cast<double>(significant) * log2Of10 > static_cast<double>(width - 1))
      decided = false;
  }
  const int64_t windowBits = decided ? maxBits + 40 : std::min(width + 40, 4 * significant + 8);
  std::vector<uint32_t> limbs(static_cast<std::size_t>((windowBits + 31) / 32), 0u);

  auto multiplyAdd = [&limbs](uint32_t factor, uint32_t addend) {
    uint64_t carry = addend;
    for (uint32_t& limb : limbs) {
      const uint64_t v = static_cast<uint64_t>(limb) * factor + carry;
      limb = static_cast<uint32_t>(v);
      carry = v >> 32;
    }
  };
  auto anyBitFrom = [&limbs](int64_t bit) {
    for (std::size_t i = static_cast<std::size_t>(bit >> 5); i < limbs.size(); ++i) {
      uint32_t w = limbs[i];
      if (i == static_cast<std::size_t>(bit >> 5)) w &= ~0u << (bit & 31);
      if (w) return true;
    }
    return false;
  };

  uint32_t chunk = 0;
  uint32_t factor = 1;
  for (const char* p = text;; ++p) {
    const bool end = *p == 0;
    if (!end && *p == '_') continue;
    if (!end) {
      chunk = chunk * 10 + (*p >= '0' && *p <= '9' ? static_cast<uint32_t>(*p - '0') : 0u);
      factor *= 10;
    }
    if (factor == 1000000000u || (end && factor > 1)) {
      multiplyAdd(factor, chunk);
      chunk = 0;
      factor = 1;
      if (!decided && !overflow) overflow = anyBitFrom(width);
    }
    if (end) break;
  }
  if (overflow) out.number = WARN_TRUNC_BITS;

  out.bits.assign(static_cast<std::size_t>(maxBits), LOGIC_0);
  const int64_t filled = std::min<int64_t>(maxBits, static_cast<int64_t>(limbs.size()) * 32);
  for (int64_t i = 0; i < filled; ++i)
    out.bits[static_cast<std::size_t>(maxBits - 1 - i)] =
        static_cast<unsigned char>((limbs[static_cast<std::size_t>(i >> 5)] >> (i & 31)) & 1u);
  return out;
}

}  // namespace

// ---- The record

TessNumberData::TessNumberData(VDesignObject* number) : TessData(TESS_UNDEFINED) {
  if (!number) return;
  maxBits = storedWidth(basedNumberWidth(number));
  BasedParse parsed;
  switch (number->getBase()) {
    case BASE_HEX:
      parsed = parseBasedNumber(number, 4, maxBits);
      break;
    case BASE_OCTAL:
      parsed = parseBasedNumber(number, 3, maxBits);
      break;
    case BASE_BINARY:
      parsed = parseBasedNumber(number, 1, maxBits);
      break;
    default:
      parsed = parseDecimalNumber(number, maxBits);
      break;
  }
  if (!parsed.bits.empty()) {
    unsigned char* stored = static_cast<unsigned char*>(arenaAlloc(parsed.bits.size()));
    std::memcpy(stored, parsed.bits.data(), parsed.bits.size());
    bits = stored;
    bitCount = static_cast<int32_t>(parsed.bits.size());
  }
  minBits = significantBits(parsed.bits);
  if (parsed.number) number->report(parsed.number, nullptr);
}

void TessNumberData::print(std::ostream& os) {
  static const char letters[] = {'0', '1', 'X', 'Z'};
  os << "Minbits=" << minBits << ", Maxbits=" << maxBits << ", bits=";
  for (int32_t i = 0; i < bitCount; ++i) os << letters[bits[i] & 3];
  os << '\n';
}

TessData* numberDataOf(VDesignObject* number) {
  if (!number || number->kind() != KIND_BASED_NUMBER) return nullptr;
  if (TessData* data = getLintData(number)) return data;
  TessNumberData* data = new TessNumberData(number);
  setLintData(number, data);
  if (debugNumbers) data->print(std::cout);
  return data;
}

bool basedNumberIsZero(VDesignObject* number) {
  TessData* data = numberDataOf(number);
  if (!data) return false;
  const unsigned char* bits = data->getBits();
  const int n = data->getMaxBits();
  for (int i = 0; bits && i < n; ++i)
    if (bits[i] != LOGIC_0) return false;
  return true;
}
