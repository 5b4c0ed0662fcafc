// Four-valued bits: tables, masks and bit-vector operations.
//   tables
//   integers and byte vectors
//   digit texts
//   comparisons
//   ripple arithmetic
//   reals as integers

#include "tree/logic_values.h"

#include <cmath>
#include <cstring>
#include <vector>

// ---- Tables.

#define L0 LOGIC_0
#define L1 LOGIC_1
#define LX LOGIC_X
#define LZ LOGIC_Z
// The first expansion defines the arrays themselves. A const array would have internal linkage on
// its own; the extern declarations in the header give these external linkage.
#define LOGIC_TABLE(name, ...) const unsigned char name[] = {__VA_ARGS__};
#include "tree/logic_tables.def"
#undef LOGIC_TABLE
#undef L0
#undef L1
#undef LX
#undef LZ

// This expansion uses only each table's name, so the short value names can be undefined by now. It
// has to follow the definitions, because sizeof needs the array bound that the header's
// declarations leave open.
const VLogicTableEntry logicTableList[] = {
#define LOGIC_TABLE(name, ...) {#name, name, sizeof name},
#include "tree/logic_tables.def"
#undef LOGIC_TABLE
};
const int logicTableCount = static_cast<int>(sizeof logicTableList / sizeof logicTableList[0]);

// ---- Integers and byte vectors.

void intToBitVector(unsigned char* out, int32_t value, int width) {
  if (!out || width <= 0) return;
  // Bits are taken from the unsigned form so that shifting a negative value stays well defined.
  const uint32_t bits = static_cast<uint32_t>(value);
  const int low = width < 32 ? width : 32;
  for (int i = 0; i < low; ++i) out[i] = static_cast<unsigned char>((bits >> i) & 1u);
  const unsigned char sign = value < 0 ? LOGIC_1 : LOGIC_0;
  // Above bit 31 the sign is repeated: -2 at width 34 gives one 0 followed by 33 ones.
  for (int i = 32; i < width; ++i) out[i] = sign;
}

int32_t bitVectorToInt(const unsigned char* bytes, int width) {
  if (!bytes) return 0;
  uint32_t v = 0;
  // Going from the top bit down lets bits above 31 shift out, yet an X or Z up there still makes
  // the result 0. Known bytes 0, 1, 1 build 1, 3, then 6.
  for (int i = width - 1; i >= 0; --i) {
    if (isUnknownCode(bytes[i])) return 0;
    v = (v << 1) | bytes[i];
  }
  return static_cast<int32_t>(v);
}

int bitVectorHasUnknown(const unsigned char* bytes, int width) {
  if (!bytes) return 0;
  for (int i = 0; i < width; ++i)
    if (isUnknownCode(bytes[i])) return 1;
  return 0;
}

void fillBitVector(unsigned char* bytes, unsigned char code, int count) {
  if (bytes && count > 0) std::memset(bytes, code, static_cast<std::size_t>(count));
}

// Bit i of pair[0] and pair[1] holds the low and high bit of one code, the layout
// setValueFromBasedText writes.
void setPackedUnknown(uint32_t* pair, int width) {
  pair[0] = 0;
  pair[1] = lowMaskOf(width);
}

// ---- Digit texts.

namespace {

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return static_cast<unsigned char>(c);
}

bool isXDigit(char c) { return c == 'x' || c == 'X'; }
bool isZDigit(char c) { return c == 'z' || c == 'Z' || c == '?'; }

// A decimal digit text converted exactly, modulo 2^width; an x or z digit
// makes the whole value unknown.
void decimalTextToLogicBytes(unsigned char* out, const char* digits, int width) {
  for (const char* p = digits; *p; ++p) {
    if (isXDigit(*p)) {
      fillBitVector(out, LOGIC_X, width);
      return;
    }
  }
  // This second scan runs only when the text has no x, so x wins over z wherever the two stand.
  for (const char* p = digits; *p; ++p) {
    if (isZDigit(*p)) {
      fillBitVector(out, LOGIC_Z, width);
      return;
    }
  }
  // Rounded up to whole 32-bit limbs, lowest first: width 33 takes two.
  const std::size_t limbs = (static_cast<std::size_t>(width) + 31) / 32;
  std::vector<uint32_t> value(limbs, 0);
  for (const char* p = digits; *p; ++p) {
    if (*p < '0' || *p > '9') continue;
    uint64_t carry = static_cast<uint64_t>(*p - '0');
    // Multiplies the whole number by 10 and adds the digit. The carry out of the last limb is
    // dropped, and the final loop reads only width bits, which gives the modulo: "300" at width 8
    // leaves 44.
    for (uint32_t& limb : value) {
      const uint64_t v = static_cast<uint64_t>(limb) * 10u + carry;
      limb = static_cast<uint32_t>(v);
      carry = v >> 32;
    }
  }
  for (int i = 0; i < width; ++i) out[i] = static_cast<unsigned char>((value[i / 32] >> (i % 32)) & 1u);
}

}  // namespace

void basedTextToLogicBytes(unsigned char* out, const char* digits, char baseLetter, int width) {
  if (!out || width <= 0) return;
  // The zeros remain wherever neither a digit nor the leading x or z extension writes.
  fillBitVector(out, LOGIC_0, width);
  if (!digits) digits = "";
  if (baseLetter == 'd') {
    decimalTextToLogicBytes(out, digits, width);
    return;
  }
  int bitsPerDigit = 0;
  switch (baseLetter) {
    case 'b':
    case 'B':
      bitsPerDigit = 1;
      break;
    case 'o':
    case 'O':
      bitsPerDigit = 3;
      break;
    case 'h':
    case 'H':
      bitsPerDigit = 4;
      break;
    default:
      break;
  }
  int i = 0;
  if (bitsPerDigit) {
    // The last character holds the lowest bits, so the text is read backwards, and i counts the
    // bits written. A digit may be cut at the width: hex "f" at width 2 writes two ones.
    for (const char* p = digits + std::strlen(digits); p != digits && i < width;) {
      const char c = *--p;
      if (c == '_') continue;
      if (isXDigit(c) || isZDigit(c)) {
        const unsigned char code = isXDigit(c) ? LOGIC_X : LOGIC_Z;
        for (int k = 0; k < bitsPerDigit && i < width; ++k) out[i++] = code;
        continue;
      }
      const int v = digitValue(c);
      for (int k = 0; k < bitsPerDigit && i < width; ++k) out[i++] = static_cast<unsigned char>((v >> k) & 1);
    }
  }
  // Hex "x1" at width 12 gives 1, 0, 0, 0, then X in bits 4 to 7 from the digit and in bits 8 to
  // 11 from here. An empty text has the terminator here and matches neither test.
  const char first = digits[0];
  if (isXDigit(first))
    fillBitVector(out + i, LOGIC_X, width - i);
  else if (isZDigit(first))
    fillBitVector(out + i, LOGIC_Z, width - i);
}

void setValueFromBasedText(uint32_t* pair, const char* digits, char baseLetter, int width) {
  // The clamp keeps the width within the local array of 32 codes.
  if (width > 32) width = 32;
  unsigned char bits[32] = {};
  basedTextToLogicBytes(bits, digits, baseLetter, width);
  pair[0] = pair[1] = 0;
  for (int i = 0; i < width; ++i) {
    pair[0] |= static_cast<uint32_t>(bits[i] & 1u) << i;
    pair[1] |= static_cast<uint32_t>((bits[i] >> 1) & 1u) << i;
  }
}

// ---- Comparisons.

namespace {

// The state is itself a code and selects a block of 16 entries: state 1 with codes 0 and 1 reads
// entry 17. It is not masked, so chain entries must stay within 0 to 3. A width of 0 leaves the
// starting state, a match.
unsigned char foldChain(const unsigned char* chain, const unsigned char* a, const unsigned char* b, int width) {
  unsigned state = LOGIC_1;
  for (int i = 0; i < width; ++i) state = chain[state * 16 + logicIndex(a[i]) * 4 + logicIndex(b[i])];
  return static_cast<unsigned char>(state);
}

}  // namespace

int compareBitVectors(const unsigned char* a, const unsigned char* b, int width) {
  return foldChain(caseEqualityChain, a, b, width) == LOGIC_1;
}

// The pattern must stay the second operand, because the wildcard applies to that side only.
int compareLogicStringsA(const unsigned char* value, const unsigned char* pattern, int width) {
  return foldChain(wildcardXChain, value, pattern, width) == LOGIC_1;
}

int compareLogicStringsB(const unsigned char* value, const unsigned char* pattern, int width) {
  return foldChain(wildcardXZChain, value, pattern, width) == LOGIC_1;
}

unsigned char compareBitVectorsOrdered(const unsigned char* a, const unsigned char* b, int width,
                                       unsigned char lessCode, unsigned char equalCode, unsigned char greaterCode) {
  // The first difference decides, so unknown bits below it have no effect: 1X against 00 gives
  // greaterCode, while X1 against 00 gives X. The caller's three codes let one walk serve
  // different orderings, such as 1, 1, 0 for less-or-equal.
  for (int i = width - 1; i >= 0; --i) {
    if (isUnknownCode(a[i]) || isUnknownCode(b[i])) return LOGIC_X;
    if (a[i] != b[i]) return a[i] == LOGIC_0 ? lessCode : greaterCode;
  }
  return equalCode;
}

// ---- Ripple arithmetic.

namespace {

inline unsigned rippleIndex(unsigned char a, unsigned char b, unsigned char c) {
  return logicIndex(a) * 16 + logicIndex(b) * 4 + logicIndex(c);
}

}  // namespace

unsigned char addBitVectors(unsigned char* out, const unsigned char* a, const unsigned char* b, int width) {
  unsigned char carry = LOGIC_0;
  for (int i = 0; i < width; ++i) {
    // The index is taken before out[i] is written, so out may be the same buffer as a, as
    // addBitVectorInPlace requires.
    const unsigned k = rippleIndex(a[i], b[i], carry);
    out[i] = sumTable[k];
    carry = carryTable[k];
  }
  return carry;
}

unsigned char addBitVectorInPlace(unsigned char* a, const unsigned char* b, int width) {
  return addBitVectors(a, a, b, width);
}

unsigned char subtractBitVectors(unsigned char* out, const unsigned char* a, const unsigned char* b, int width) {
  unsigned char borrow = LOGIC_0;
  for (int i = 0; i < width; ++i) {
    const unsigned k = rippleIndex(a[i], b[i], borrow);
    // For known bits, a - b - borrow has the same low bit as a + b + carry, so the sum table
    // serves here too. Only the outgoing bit differs: 0 - 1 borrows, while 0 + 1 does not carry.
    out[i] = sumTable[k];
    borrow = borrowTable[k];
  }
  return borrow;
}

unsigned char subtractBitVectorInPlace(unsigned char* a, const unsigned char* b, int width) {
  return subtractBitVectors(a, a, b, width);
}

void fillDoubles(double* out, double value, int count) {
  for (int i = 0; i < count; ++i) out[i] = value;
}

// ---- Reals as integers.

int64_t truncateRealToInteger(double value) {
  // Casting NaN or an out-of-range real to an integer is undefined, so these cases are settled
  // before the cast.
  if (std::isnan(value)) return 0;
  // As a double this literal rounds up to 2^63, so the test must include equality; the next
  // smaller double fits in 64 bits.
  if (value >= 9223372036854775807.0) return INT64_MAX;
  if (value <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(value);
}

int64_t roundRealToInteger(double value) {
  if (std::isnan(value)) return 0;
  // Moving half a unit away from zero before truncating turns 2.5 into 3 and -2.5 into -3, while
  // -0.4 becomes -0.9 and then 0.
  return truncateRealToInteger(value >= 0.0 ? value + 0.5 : value - 0.5);
}
