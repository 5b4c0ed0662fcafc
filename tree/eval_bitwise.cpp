// Bitwise and logical evaluation routines: | & ^ ~^, ~, the reductions, the
// logical operators and the truth values of their operands.
//   binary bitwise operators
//   bitwise not
//   reductions
//   logical not and truth values
//
// A known 1 decides an or and a known 0 an and, in every representation, as
// the truth tables say.

#include "tree/eval_routines.h"
#include "tree/logic_values.h"

namespace {

// The accessors repeat those of the arithmetic routines, each set private to its own file, so a
// change to a representation has to be made in every copy.
inline uint32_t& wordAt(void* p) { return *static_cast<uint32_t*>(p); }
inline uint32_t wordOf(const void* p) { return *static_cast<const uint32_t*>(p); }
inline unsigned char& byteAt(void* p) { return *static_cast<unsigned char*>(p); }
inline unsigned char byteOf(const void* p) { return *static_cast<const unsigned char*>(p); }
inline uint32_t* pairAt(void* p) { return static_cast<uint32_t*>(p); }
inline const uint32_t* pairOf(const void* p) { return static_cast<const uint32_t*>(p); }
inline unsigned char* bytesAt(void* p) { return static_cast<unsigned char*>(p); }
inline const unsigned char* bytesOf(const void* p) { return static_cast<const unsigned char*>(p); }

void bitTable(const unsigned char* table, void* result, const void* left, const void* right) {
  byteAt(result) = logicOf(table, byteOf(left), byteOf(right));
}

// Positions are independent here, with no carry between them, so an unknown bit affects only its
// own result bit. A width of 0 writes nothing.
void bytesTable(const unsigned char* table, void* result, const void* left, const void* right, int width) {
  unsigned char* out = bytesAt(result);
  const unsigned char* a = bytesOf(left);
  const unsigned char* b = bytesOf(right);
  for (int i = 0; i < width; ++i) out[i] = logicOf(table, a[i], b[i]);
}

// The start code must be neutral for the table: LOGIC_0 for or and xor, LOGIC_1 for and. It is
// also the answer for a width of 0. The running result is the table's left operand, and the fold
// visits every bit even once the answer is settled.
unsigned char foldBytes(const unsigned char* table, unsigned char start, const void* operand, int width) {
  const unsigned char* a = bytesOf(operand);
  unsigned char r = start;
  for (int i = 0; i < width; ++i) r = logicOf(table, r, a[i]);
  return r;
}

// The nor, nand and xnor reductions apply this to the or, and and xor results. A plain ! would not
// do, since the code may be LOGIC_X.
unsigned char invert(unsigned char code) { return notTable[logicIndex(code)]; }

// Each step folds the upper half of the remaining bits onto the lower half, so bit 0 ends up as
// the xor of all 32. For 1011 the last two steps give 1001 and then 1101; bit 0 is 1, as three
// ones are odd.
unsigned parity(uint32_t v) {
  v ^= v >> 16;
  v ^= v >> 8;
  v ^= v >> 4;
  v ^= v >> 2;
  v ^= v >> 1;
  return v & 1u;
}

// Reductions of a packed value over its width.
unsigned char reduceOrPacked(const void* operand, int width) {
  const uint32_t* a = pairOf(operand);
  const uint32_t m = lowMaskOf(width);
  // A bit set in a[0] counts as a 1 only where a[1] is clear, since Z also has its value bit set.
  // Known ones are looked for first because one of them decides the result: at width 4, value 0001
  // with unknown 1000 gives 1, not X.
  if (a[0] & ~a[1] & m) return LOGIC_1;
  return (a[1] & m) ? LOGIC_X : LOGIC_0;
}

unsigned char reduceAndPacked(const void* operand, int width) {
  const uint32_t* a = pairOf(operand);
  const uint32_t m = lowMaskOf(width);
  // This looks for a known 0. The mask matters because the complements set all the bits above the
  // width; without it, 1111 at width 4 would appear to contain zeros and reduce to 0.
  if (~a[0] & ~a[1] & m) return LOGIC_0;
  return (a[1] & m) ? LOGIC_X : LOGIC_1;
}

unsigned char reduceXorPacked(const void* operand, int width) {
  const uint32_t* a = pairOf(operand);
  const uint32_t m = lowMaskOf(width);
  // No single bit decides an xor, so one unknown bit within the width makes the result X.
  // Otherwise the parity is used directly as the code, which relies on LOGIC_0 and LOGIC_1 being 0
  // and 1.
  if (a[1] & m) return LOGIC_X;
  return static_cast<unsigned char>(parity(a[0] & m));
}

}  // namespace

// ---- Binary bitwise operators.

void evalOrWord(void* result, const void* left, const void* right, int) {
  wordAt(result) = wordOf(left) | wordOf(right);
}
void evalAndWord(void* result, const void* left, const void* right, int) {
  wordAt(result) = wordOf(left) & wordOf(right);
}
void evalXorWord(void* result, const void* left, const void* right, int) {
  wordAt(result) = wordOf(left) ^ wordOf(right);
}
// The complement applies to the left operand only, but ~a ^ b equals ~(a ^ b), so equal words give
// all ones.
void evalXnorWord(void* result, const void* left, const void* right, int) {
  wordAt(result) = ~wordOf(left) ^ wordOf(right);
}

void evalOrBit(void* result, const void* left, const void* right, int) { bitTable(orTable, result, left, right); }
void evalAndBit(void* result, const void* left, const void* right, int) { bitTable(andTable, result, left, right); }
void evalXorBit(void* result, const void* left, const void* right, int) { bitTable(xorTable, result, left, right); }
void evalXnorBit(void* result, const void* left, const void* right, int) { bitTable(xnorTable, result, left, right); }

void evalOrPacked(void* result, const void* left, const void* right, int width) {
  const uint32_t* a = pairOf(left);
  const uint32_t* b = pairOf(right);
  uint32_t* r = pairAt(result);
  const uint32_t m = lowMaskOf(width);
  // A result bit is 1 where either operand has a known 1. The ~a[1] and ~b[1] terms keep the set
  // value bit of a Z from counting.
  const uint32_t v = ((a[0] & ~a[1]) | (b[0] & ~b[1])) & m;
  // A result bit is unknown where one operand is unknown and the other is not a known 1. X | 1
  // gives 1 and leaves u clear, while Z | 0 sets u with v clear, so an undecided bit is stored as
  // X and not as Z.
  const uint32_t u = ((a[1] & (~b[0] | b[1])) | (b[1] & ~a[0])) & m;
  // Both words are computed before either is stored, so the result may share storage with an
  // operand. The other packed binary operators keep the same order.
  r[0] = v;
  r[1] = u;
}

void evalAndPacked(void* result, const void* left, const void* right, int width) {
  const uint32_t* a = pairOf(left);
  const uint32_t* b = pairOf(right);
  uint32_t* r = pairAt(result);
  const uint32_t m = lowMaskOf(width);
  const uint32_t v = a[0] & b[0] & ~a[1] & ~b[1] & m;
  // A result bit is unknown where one operand is unknown and the other is not a known 0. With a
  // known 0 opposite, as in X & 0, neither v nor u is set, which is the code for 0.
  const uint32_t u = ((b[0] & a[1]) | (b[1] & (a[1] | a[0]))) & m;
  r[0] = v;
  r[1] = u;
}

void evalXorPacked(void* result, const void* left, const void* right, int width) {
  const uint32_t* a = pairOf(left);
  const uint32_t* b = pairOf(right);
  uint32_t* r = pairAt(result);
  const uint32_t m = lowMaskOf(width);
  // Nothing can decide an xor bit while one side is unknown, so v is cleared wherever u is set.
  const uint32_t v = (a[0] ^ b[0]) & ~a[1] & ~b[1] & m;
  const uint32_t u = (a[1] | b[1]) & m;
  r[0] = v;
  r[1] = u;
}

void evalXnorPacked(void* result, const void* left, const void* right, int width) {
  const uint32_t* a = pairOf(left);
  const uint32_t* b = pairOf(right);
  uint32_t* r = pairAt(result);
  const uint32_t m = lowMaskOf(width);
  // The complement also sets every bit above the width, so the mask has to be applied after it.
  const uint32_t v = ~(a[1] | b[1] | (a[0] ^ b[0])) & m;
  const uint32_t u = (a[1] | b[1]) & m;
  r[0] = v;
  r[1] = u;
}

void evalOrBytes(void* result, const void* left, const void* right, int width) {
  bytesTable(orTable, result, left, right, width);
}
void evalAndBytes(void* result, const void* left, const void* right, int width) {
  bytesTable(andTable, result, left, right, width);
}
void evalXorBytes(void* result, const void* left, const void* right, int width) {
  bytesTable(xorTable, result, left, right, width);
}
void evalXnorBytes(void* result, const void* left, const void* right, int width) {
  bytesTable(xnorTable, result, left, right, width);
}

// ---- Bitwise not.

void evalBitNotWord(void* result, const void* operand, int) { wordAt(result) = ~wordOf(operand); }
void evalNotBit(void* result, const void* operand, int) { byteAt(result) = invert(byteOf(operand)); }
void evalBufBit(void* result, const void* operand, int) { byteAt(result) = bufTable[logicIndex(byteOf(operand))]; }

// X and Z both become X: the value bit is cleared wherever the unknown bit is set.
void evalBitNotPacked(void* result, const void* operand, int width) {
  const uint32_t* a = pairOf(operand);
  uint32_t* r = pairAt(result);
  const uint32_t m = lowMaskOf(width);
  const uint32_t u = a[1] & m;
  // For value 1100 and unknown 0100 at width 4, which reads 1 Z 0 0, this gives value 0011 and
  // unknown 0100, which reads 0 X 1 1.
  r[0] = m & ~a[0] & ~a[1];
  r[1] = u;
}

void evalBitNotBytes(void* result, const void* operand, int width) {
  unsigned char* out = bytesAt(result);
  const unsigned char* a = bytesOf(operand);
  for (int i = 0; i < width; ++i) out[i] = invert(a[i]);
}

// ---- Reductions.

void evalReduceOrWord(void* result, const void* operand, int) { byteAt(result) = wordOf(operand) != 0; }

// The whole word is compared with the mask, so bits above the width must be clear for an all-ones
// operand to match: at width 4 only 0xF gives 1.
void evalReduceAndWord(void* result, const void* operand, int width) {
  byteAt(result) = wordOf(operand) == lowMaskOf(width);
}

void evalReduceNandWord(void* result, const void* operand, int width) {
  byteAt(result) = wordOf(operand) != lowMaskOf(width);
}

// The mask keeps bits above the width from changing the parity.
void evalReduceXorWord(void* result, const void* operand, int width) {
  byteAt(result) = static_cast<unsigned char>(parity(wordOf(operand) & lowMaskOf(width)));
}

// A word has no unknown bits, so the parity can be flipped with ^ 1u instead of going through the
// not table.
void evalReduceXnorWord(void* result, const void* operand, int width) {
  byteAt(result) = static_cast<unsigned char>(parity(wordOf(operand) & lowMaskOf(width)) ^ 1u);
}

void evalReduceOrPacked(void* result, const void* operand, int width) {
  byteAt(result) = reduceOrPacked(operand, width);
}
// A known 1 still decides the result: the or is then 1 and this gives 0, whatever unknown bits are
// present.
void evalReduceNorPacked(void* result, const void* operand, int width) {
  byteAt(result) = invert(reduceOrPacked(operand, width));
}
void evalReduceAndPacked(void* result, const void* operand, int width) {
  byteAt(result) = reduceAndPacked(operand, width);
}
void evalReduceNandPacked(void* result, const void* operand, int width) {
  byteAt(result) = invert(reduceAndPacked(operand, width));
}
void evalReduceXorPacked(void* result, const void* operand, int width) {
  byteAt(result) = reduceXorPacked(operand, width);
}
void evalReduceXnorPacked(void* result, const void* operand, int width) {
  byteAt(result) = invert(reduceXorPacked(operand, width));
}

void evalReduceOrBytes(void* result, const void* operand, int width) {
  byteAt(result) = foldBytes(orTable, LOGIC_0, operand, width);
}
void evalReduceNorBytes(void* result, const void* operand, int width) {
  byteAt(result) = invert(foldBytes(orTable, LOGIC_0, operand, width));
}
// The fold has to start from LOGIC_1; from LOGIC_0 the and would give 0 for every operand.
void evalReduceAndBytes(void* result, const void* operand, int width) {
  byteAt(result) = foldBytes(andTable, LOGIC_1, operand, width);
}
void evalReduceNandBytes(void* result, const void* operand, int width) {
  byteAt(result) = invert(foldBytes(andTable, LOGIC_1, operand, width));
}
void evalReduceXorBytes(void* result, const void* operand, int width) {
  byteAt(result) = foldBytes(xorTable, LOGIC_0, operand, width);
}
void evalReduceXnorBytes(void* result, const void* operand, int width) {
  byteAt(result) = invert(foldBytes(xorTable, LOGIC_0, operand, width));
}

// ---- Logical not and truth values.

void evalLogicalNotWord(void* result, const void* operand, int) { byteAt(result) = wordOf(operand) == 0; }

// Any 1 bit makes the operand true, whatever its other bits hold.
void evalLogicalNotBytes(void* result, const void* operand, int width) { evalReduceNorBytes(result, operand, width); }

// Both zeros compare equal to 0.0, so -0.0 gives 1. NaN is not equal to 0.0 and gives 0.
void evalLogicalNotReal(void* result, const void* operand, int) {
  byteAt(result) = *static_cast<const double*>(operand) == 0.0;
}

// The exact opposite of the logical not: NaN counts as true and -0.0 as false. The bool is stored
// as 0 or 1, the codes of the two known logic values.
void evalTruthReal(void* result, const void* operand, int) {
  byteAt(result) = *static_cast<const double*>(operand) != 0.0;
}
