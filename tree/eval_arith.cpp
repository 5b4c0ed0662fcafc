// Arithmetic evaluation routines: + - * / % and unary + and -, for every
// representation.
//   words
//   one bit
//   packed values
//   byte vectors
//   reals
//   unary plus and minus
//
// Words are 32-bit two's-complement integers, computed on unsigned words so
// that every result is defined. Packed values and byte vectors are unsigned
// vectors: any X or Z bit in an operand makes the whole result X.

#include <cstring>
#include <vector>

#include "tree/eval_routines.h"
#include "tree/logic_values.h"

namespace {

// These accessors only cast, so the caller must pass storage that really holds the representation
// and is aligned for it. A word is one uint32_t, a packed value is a pair with value bits in [0]
// and unknown bits in [1], and a byte vector holds one logic code per byte, least significant bit
// first.
inline uint32_t& wordAt(void* p) { return *static_cast<uint32_t*>(p); }
inline uint32_t wordOf(const void* p) { return *static_cast<const uint32_t*>(p); }
inline int32_t signedOf(const void* p) { return static_cast<int32_t>(wordOf(p)); }
inline unsigned char& byteAt(void* p) { return *static_cast<unsigned char*>(p); }
inline unsigned char byteOf(const void* p) { return *static_cast<const unsigned char*>(p); }
inline uint32_t* pairAt(void* p) { return static_cast<uint32_t*>(p); }
inline const uint32_t* pairOf(const void* p) { return static_cast<const uint32_t*>(p); }
inline unsigned char* bytesAt(void* p) { return static_cast<unsigned char*>(p); }
inline const unsigned char* bytesOf(const void* p) { return static_cast<const unsigned char*>(p); }
inline double& realAt(void* p) { return *static_cast<double*>(p); }
inline double realOf(const void* p) { return *static_cast<const double*>(p); }

void bitTable(const unsigned char* table, void* result, const void* left, const void* right) {
  byteAt(result) = logicOf(table, byteOf(left), byteOf(right));
}

// The packed result of an operation on two known values; all X when either
// operand has an unknown bit.
template <class Op>
void packedArithmetic(void* result, const void* left, const void* right, int width, Op op) {
  const uint32_t* a = pairOf(left);
  const uint32_t* b = pairOf(right);
  uint32_t* r = pairAt(result);
  // The unknown words are tested whole, not masked to the width, so unknown bits above the width
  // must already be clear in both operands.
  if (a[1] | b[1]) {
    setPackedUnknown(r, width);
    return;
  }
  uint32_t v;
  // An op returns false when it has no defined answer, as for a zero divisor, and v is then left
  // unread. The operands are passed by value before r is written, so the result may share storage
  // with an operand.
  if (!op(a[0], b[0], v)) {
    setPackedUnknown(r, width);
    return;
  }
  // The mask drops carries and borrows beyond the width, which keeps the upper value bits clear
  // for later operations that read the whole word.
  r[0] = v & lowMaskOf(width);
  r[1] = 0;
}

bool anyUnknown(const void* left, const void* right, int width) {
  return bitVectorHasUnknown(bytesOf(left), width) || bitVectorHasUnknown(bytesOf(right), width);
}

// An unknown code is not LOGIC_0, so a vector with an X bit does not count as zero. An empty
// vector does.
bool allZero(const unsigned char* bits, int width) {
  for (int i = 0; i < width; ++i)
    if (bits[i] != LOGIC_0) return false;
  return true;
}

// The low 32 bits of a vector of known bits, as an unsigned number.
uint32_t unsignedOf(const unsigned char* bits, int width) { return static_cast<uint32_t>(bitVectorToInt(bits, width)); }

// Restoring long division of unsigned vectors wider than 32 bits: the
// quotient, or the remainder, into result.
void longDivide(unsigned char* result, const unsigned char* a, const unsigned char* b, int width, bool remainder) {
  // Needs known bits, a nonzero divisor and a positive width, which divideBytes checks first; a
  // width of 0 would wrap the 2 * w - 1 size.
  const std::size_t w = static_cast<std::size_t>(width);
  // The dividend sits in the low w bytes with zeros above. The highest window starts at w - 1 and
  // ends at 2w - 2, which is why 2w - 1 bytes are enough.
  std::vector<unsigned char> r(2 * w - 1, LOGIC_0);
  std::vector<unsigned char> q(w, LOGIC_0);
  std::memcpy(r.data(), a, w);
  // Each step tries to subtract the divisor shifted left by n. For 13 / 3 at width 4, the window
  // at n = 3 holds 1, which is too small; at n = 2 it holds 3, so q[2] is set and 1 remains; the
  // steps at n = 1 and n = 0 fail. The quotient is 4 and the remainder 1.
  for (int n = width - 1; n >= 0; --n) {
    unsigned char* window = r.data() + n;
    // A final borrow of LOGIC_1 means the divisor was larger than the window. Adding it back
    // restores the window exactly, since both steps wrap at the same width.
    if (subtractBitVectorInPlace(window, b, width) == LOGIC_1)
      addBitVectorInPlace(window, b, width);
    else
      q[static_cast<std::size_t>(n)] = LOGIC_1;
  }
  // The result is written only after the last read of a and b, so it may share storage with
  // either.
  std::memcpy(result, remainder ? r.data() : q.data(), w);
}

void divideBytes(void* result, const void* left, const void* right, int width, bool remainder) {
  if (width <= 0) return;
  unsigned char* out = bytesAt(result);
  const unsigned char* a = bytesOf(left);
  const unsigned char* b = bytesOf(right);
  // A zero divisor has to be caught before both paths: the 32-bit one would divide by zero, and in
  // the long one every subtraction of zero would succeed and set every quotient bit.
  if (anyUnknown(a, b, width) || allZero(b, width)) {
    fillBitVector(out, LOGIC_X, width);
    return;
  }
  // Up to 32 bits the machine's unsigned division does the work. The cast to int32_t only fits the
  // parameter type of intToBitVector; the bit pattern is what counts.
  if (width <= 32) {
    const uint32_t x = unsignedOf(a, width);
    const uint32_t y = unsignedOf(b, width);
    intToBitVector(out, static_cast<int32_t>(remainder ? x % y : x / y), width);
    return;
  }
  longDivide(out, a, b, width, remainder);
}

}  // namespace

// ---- Words.

void evalAddWord(void* result, const void* left, const void* right, int) {
  wordAt(result) = wordOf(left) + wordOf(right);
}

// Unsigned subtraction wraps, so 0 - 1 stores 0xFFFFFFFF, which reads back as -1.
void evalSubWord(void* result, const void* left, const void* right, int) {
  wordAt(result) = wordOf(left) - wordOf(right);
}

// The low 32 bits of a product are the same for signed and unsigned factors: -2 * 3 becomes
// 0xFFFFFFFE * 3, whose low word 0xFFFFFFFA is -6.
void evalMulWord(void* result, const void* left, const void* right, int) {
  wordAt(result) = wordOf(left) * wordOf(right);
}

// Truncates toward zero; a zero divisor gives 0, and the most negative word
// divided by -1 stays itself.
void evalDivWord(void* result, const void* left, const void* right, int) {
  const int32_t a = signedOf(left);
  const int32_t b = signedOf(right);
  // A divisor of -1 has its own branch because INT32_MIN / -1 overflows, which is undefined in
  // C++. The unsigned negation gives 0x80000000 again for that dividend and the ordinary quotient
  // for the others.
  if (b == 0)
    wordAt(result) = 0;
  else if (b == -1)
    wordAt(result) = 0u - static_cast<uint32_t>(a);
  else
    wordAt(result) = static_cast<uint32_t>(a / b);
}

// The remainder takes the dividend's sign; a zero divisor gives 0.
void evalModWord(void* result, const void* left, const void* right, int) {
  const int32_t a = signedOf(left);
  const int32_t b = signedOf(right);
  // Every remainder by -1 is 0, and answering it directly avoids INT32_MIN % -1, which is
  // undefined like the division. For other divisors, -7 % 2 gives -1.
  wordAt(result) = (b == 0 || b == -1) ? 0u : static_cast<uint32_t>(a % b);
}

// ---- One bit.

void evalAddBit(void* result, const void* left, const void* right, int) { bitTable(bitAddTable, result, left, right); }
void evalSubBit(void* result, const void* left, const void* right, int) { bitTable(bitSubTable, result, left, right); }
void evalMulBit(void* result, const void* left, const void* right, int) { bitTable(bitMulTable, result, left, right); }
void evalDivBit(void* result, const void* left, const void* right, int) { bitTable(bitDivTable, result, left, right); }
void evalModBit(void* result, const void* left, const void* right, int) { bitTable(bitModTable, result, left, right); }

// ---- Packed values.

void evalAddPacked(void* result, const void* left, const void* right, int width) {
  packedArithmetic(result, left, right, width, [](uint32_t a, uint32_t b, uint32_t& v) {
    v = a + b;
    return true;
  });
}

// A negative difference wraps at the width: at width 4, 3 - 5 is 0xFFFFFFFE, masked to 14.
void evalSubPacked(void* result, const void* left, const void* right, int width) {
  packedArithmetic(result, left, right, width, [](uint32_t a, uint32_t b, uint32_t& v) {
    v = a - b;
    return true;
  });
}

// Only the low bits of the product are kept: at width 4, 7 * 5 = 35 is stored as 3.
void evalMulPacked(void* result, const void* left, const void* right, int width) {
  packedArithmetic(result, left, right, width, [](uint32_t a, uint32_t b, uint32_t& v) {
    v = a * b;
    return true;
  });
}

// Unlike a sum or a product, a quotient depends on the high bits of its operands, so value bits
// above the width must be clear on entry. A zero divisor gives X here, where the word routine
// gives 0.
void evalDivPacked(void* result, const void* left, const void* right, int width) {
  packedArithmetic(result, left, right, width, [](uint32_t a, uint32_t b, uint32_t& v) {
    if (b == 0) return false;
    v = a / b;
    return true;
  });
}

void evalModPacked(void* result, const void* left, const void* right, int width) {
  packedArithmetic(result, left, right, width, [](uint32_t a, uint32_t b, uint32_t& v) {
    if (b == 0) return false;
    v = a % b;
    return true;
  });
}

// ---- Byte vectors.

void evalAddBytes(void* result, const void* left, const void* right, int width) {
  if (width <= 0) return;
  if (anyUnknown(left, right, width))
    fillBitVector(bytesAt(result), LOGIC_X, width);
  else
    addBitVectors(bytesAt(result), bytesOf(left), bytesOf(right), width);
}

void evalSubBytes(void* result, const void* left, const void* right, int width) {
  if (width <= 0) return;
  if (anyUnknown(left, right, width))
    fillBitVector(bytesAt(result), LOGIC_X, width);
  else
    subtractBitVectors(bytesAt(result), bytesOf(left), bytesOf(right), width);
}

// Shift and add beyond 32 bits, truncated to the width.
void multiplyBitVectors(void* result, const void* left, const void* right, int width) {
  if (width <= 0) return;
  unsigned char* out = bytesAt(result);
  const unsigned char* a = bytesOf(left);
  const unsigned char* b = bytesOf(right);
  if (anyUnknown(a, b, width)) {
    fillBitVector(out, LOGIC_X, width);
    return;
  }
  // The unsigned product wraps at 32 bits, which loses nothing that a result of at most 32 bits
  // could hold.
  if (width <= 32) {
    intToBitVector(out, static_cast<int32_t>(unsignedOf(a, width) * unsignedOf(b, width)), width);
    return;
  }
  // The output is cleared before a and b are read, so on this path the result must not overlap an
  // operand.
  fillBitVector(out, LOGIC_0, width);
  // Each 1 bit of b adds a shifted left by i. Passing width - i keeps the addition inside the
  // output and cuts off the bits of a that would land above it. With a = 3 and b = 5, the sum is 3
  // + 12 = 15.
  for (int i = 0; i < width; ++i)
    if (b[i] == LOGIC_1) addBitVectorInPlace(out + i, a, width - i);
}

void evalDivBytes(void* result, const void* left, const void* right, int width) {
  divideBytes(result, left, right, width, false);
}

void evalModBytes(void* result, const void* left, const void* right, int width) {
  divideBytes(result, left, right, width, true);
}

// ---- Reals.

void evalAddReal(void* result, const void* left, const void* right, int) {
  realAt(result) = realOf(left) + realOf(right);
}
void evalSubReal(void* result, const void* left, const void* right, int) {
  realAt(result) = realOf(left) - realOf(right);
}
void evalMulReal(void* result, const void* left, const void* right, int) {
  realAt(result) = realOf(left) * realOf(right);
}
// There is no test for a zero divisor: with IEEE 754 doubles, 1.0 / 0.0 gives infinity and 0.0 /
// 0.0 gives NaN.
void evalDivReal(void* result, const void* left, const void* right, int) {
  realAt(result) = realOf(left) / realOf(right);
}

// ---- Unary plus and minus.

void copyWord(void* result, const void* operand, int) { std::memcpy(result, operand, 4); }
void copyBit(void* result, const void* operand, int) { byteAt(result) = byteOf(operand); }
// Eight bytes cover both the value and the unknown word, so unary plus keeps each X and Z as it
// is, where negation turns the whole value into X.
void copyPacked(void* result, const void* operand, int) { std::memcpy(result, operand, 8); }

void copyBytes(void* result, const void* operand, int width) {
  if (width > 0) std::memcpy(result, operand, static_cast<std::size_t>(width));
}

void evalNegateWord(void* result, const void* operand, int) { wordAt(result) = 0u - wordOf(operand); }

// Modulo 2 a bit is its own negative, so a known bit passes through; X and Z both give X.
void evalNegateBit(void* result, const void* operand, int) {
  const unsigned char b = byteOf(operand);
  byteAt(result) = isUnknownCode(b) ? static_cast<unsigned char>(LOGIC_X) : b;
}

void evalNegatePacked(void* result, const void* operand, int width) {
  const uint32_t* a = pairOf(operand);
  uint32_t* r = pairAt(result);
  if (a[1]) {
    setPackedUnknown(r, width);
    return;
  }
  // Two's-complement negation cut to the width: at width 4, 5 becomes 11.
  r[0] = (0u - a[0]) & lowMaskOf(width);
  r[1] = 0;
}

void evalNegateBytes(void* result, const void* operand, int width) {
  if (width <= 0) return;
  unsigned char* out = bytesAt(result);
  const unsigned char* a = bytesOf(operand);
  if (bitVectorHasUnknown(a, width)) {
    fillBitVector(out, LOGIC_X, width);
    return;
  }
  // Computes 0 - a from the lowest bit up. The minuend bit is 0 throughout, so the table index
  // needs only a[i] and the incoming borrow. For a = 3 at width 4 the output bits, lowest first,
  // are 1, 0, 1, 1, which is 13.
  unsigned char borrow = LOGIC_0;
  for (int i = 0; i < width; ++i) {
    const unsigned k = logicIndex(a[i]) * 4 + logicIndex(borrow);
    out[i] = sumTable[k];
    borrow = borrowTable[k];
  }
}

// Negation flips the sign of zero as well, giving -0.0 for 0.0, which a subtraction from 0.0 would
// not.
void evalNegateReal(void* result, const void* operand, int) { realAt(result) = -realOf(operand); }
