// Relational and equality evaluation routines: == != === !== < <= > >=.
// Every result is one VLogicValue byte. Words compare as signed integers;
// packed values and byte vectors as unsigned vectors.
//   words
//   one bit
//   packed values
//   byte vectors
//   reals

#include "tree/eval_routines.h"
#include "tree/logic_values.h"

namespace {

// Words are read as signed here, unlike in the arithmetic routines, because the sign matters for
// ordering. Packed values stay unsigned, so the same bits can order differently in the two
// representations.
inline int32_t signedOf(const void* p) { return *static_cast<const int32_t*>(p); }
inline unsigned char& byteAt(void* p) { return *static_cast<unsigned char*>(p); }
inline unsigned char byteOf(const void* p) { return *static_cast<const unsigned char*>(p); }
inline const uint32_t* pairOf(const void* p) { return static_cast<const uint32_t*>(p); }
inline const unsigned char* bytesOf(const void* p) { return static_cast<const unsigned char*>(p); }
inline double realOf(const void* p) { return *static_cast<const double*>(p); }

void bitTable(const unsigned char* table, void* result, const void* left, const void* right) {
  byteAt(result) = logicOf(table, byteOf(left), byteOf(right));
}

// X when either packed operand has an unknown bit, else the comparison of
// the value words.
template <class Compare>
void comparePacked(void* result, const void* left, const void* right, Compare compare) {
  // No width is passed, so both words are compared in full and any bits above the width must
  // already be clear. One unknown bit gives X even where known bits differ, as for 1X against 0X.
  const uint32_t* a = pairOf(left);
  const uint32_t* b = pairOf(right);
  // The bool from compare becomes 0 or 1, which serves directly as LOGIC_0 or LOGIC_1.
  byteAt(result) =
      (a[1] | b[1]) ? static_cast<unsigned char>(LOGIC_X) : static_cast<unsigned char>(compare(a[0], b[0]));
}

unsigned char equalBytes(const void* left, const void* right, int width) {
  const unsigned char* a = bytesOf(left);
  const unsigned char* b = bytesOf(right);
  // The state is the verdict on the positions passed so far. It starts at LOGIC_1, so two empty
  // vectors are equal.
  unsigned state = LOGIC_1;
  // The index packs the state and the two bit codes in base 4. With a state of 1 and the bits 1
  // and 0, it is 16 + 4 + 0 = 20. The entry found there is the state for the next position, so the
  // table alone settles how mismatches and unknown bits combine.
  for (int i = 0; i < width; ++i) state = equalityChain[state * 16 + logicIndex(a[i]) * 4 + logicIndex(b[i])];
  return static_cast<unsigned char>(state);
}

// X when either operand has an X or Z bit anywhere, not only below the
// first difference.
void orderBytes(void* result, const void* left, const void* right, int width, unsigned char less, unsigned char equal,
                unsigned char greater) {
  // The caller supplies the answers for less, equal and greater, so one routine serves all four
  // relational operators. The unknown test comes first, which means the ordered comparison sees
  // only known bits.
  const unsigned char* a = bytesOf(left);
  const unsigned char* b = bytesOf(right);
  byteAt(result) = bitVectorHasUnknown(a, width) || bitVectorHasUnknown(b, width)
                       ? static_cast<unsigned char>(LOGIC_X)
                       : compareBitVectorsOrdered(a, b, width, less, equal, greater);
}

}  // namespace

// ---- Words.

void evalEqWord(void* result, const void* left, const void* right, int) {
  byteAt(result) = signedOf(left) == signedOf(right);
}
void evalNeWord(void* result, const void* left, const void* right, int) {
  byteAt(result) = signedOf(left) != signedOf(right);
}
// The signed reading makes 0xFFFFFFFF less than 0, since it is -1.
void evalLtWord(void* result, const void* left, const void* right, int) {
  byteAt(result) = signedOf(left) < signedOf(right);
}
void evalLeWord(void* result, const void* left, const void* right, int) {
  byteAt(result) = signedOf(left) <= signedOf(right);
}
void evalGtWord(void* result, const void* left, const void* right, int) {
  byteAt(result) = signedOf(left) > signedOf(right);
}
void evalGeWord(void* result, const void* left, const void* right, int) {
  byteAt(result) = signedOf(left) >= signedOf(right);
}

// ---- One bit.

void evalCaseEqBit(void* result, const void* left, const void* right, int) {
  // Case equality compares the codes themselves, so X matches X, Z matches Z, and X against Z
  // gives 0. The result is a known bit even for unknown operands, which is why no truth table is
  // used.
  byteAt(result) = byteOf(left) == byteOf(right);
}
void evalCaseNeBit(void* result, const void* left, const void* right, int) {
  byteAt(result) = byteOf(left) != byteOf(right);
}
void evalLtBit(void* result, const void* left, const void* right, int) { bitTable(ltTable, result, left, right); }
void evalLeBit(void* result, const void* left, const void* right, int) { bitTable(leTable, result, left, right); }
void evalGtBit(void* result, const void* left, const void* right, int) { bitTable(gtTable, result, left, right); }
void evalGeBit(void* result, const void* left, const void* right, int) { bitTable(geTable, result, left, right); }

// ---- Packed values.

void evalEqPacked(void* result, const void* left, const void* right, int) {
  comparePacked(result, left, right, [](uint32_t a, uint32_t b) { return a == b; });
}
void evalNePacked(void* result, const void* left, const void* right, int) {
  comparePacked(result, left, right, [](uint32_t a, uint32_t b) { return a != b; });
}
// The lambda takes uint32_t, which makes the order unsigned: 0xFFFFFFFF is greater than 0 here,
// the opposite of the word routine.
void evalLtPacked(void* result, const void* left, const void* right, int) {
  comparePacked(result, left, right, [](uint32_t a, uint32_t b) { return a < b; });
}
void evalLePacked(void* result, const void* left, const void* right, int) {
  comparePacked(result, left, right, [](uint32_t a, uint32_t b) { return a <= b; });
}
void evalGtPacked(void* result, const void* left, const void* right, int) {
  comparePacked(result, left, right, [](uint32_t a, uint32_t b) { return a > b; });
}
void evalGePacked(void* result, const void* left, const void* right, int) {
  comparePacked(result, left, right, [](uint32_t a, uint32_t b) { return a >= b; });
}

void evalCaseEqPacked(void* result, const void* left, const void* right, int) {
  const uint32_t* a = pairOf(left);
  const uint32_t* b = pairOf(right);
  // Both words must match. X and Z have the same unknown bit and differ only in the value bit, so
  // a test of the unknown words alone would confuse them.
  byteAt(result) = a[0] == b[0] && a[1] == b[1];
}

void evalCaseNePacked(void* result, const void* left, const void* right, int) {
  const uint32_t* a = pairOf(left);
  const uint32_t* b = pairOf(right);
  // The exact negation of case equality: a difference in either word is enough, and the result is
  // 0 or 1.
  byteAt(result) = a[0] != b[0] || a[1] != b[1];
}

// ---- Byte vectors.

void evalEqBytes(void* result, const void* left, const void* right, int width) {
  byteAt(result) = equalBytes(left, right, width);
}

void evalNeBytes(void* result, const void* left, const void* right, int width) {
  // equalBytes can return an unknown code, so its inverse comes from the not table; a C++ ! would
  // turn X into a known 0.
  byteAt(result) = notTable[logicIndex(equalBytes(left, right, width))];
}

void evalCaseEqBytes(void* result, const void* left, const void* right, int width) {
  byteAt(result) = static_cast<unsigned char>(compareBitVectors(bytesOf(left), bytesOf(right), width));
}

void evalCaseNeBytes(void* result, const void* left, const void* right, int width) {
  // Case comparison has only two outcomes, so here a plain ! is enough.
  byteAt(result) = static_cast<unsigned char>(!compareBitVectors(bytesOf(left), bytesOf(right), width));
}

// The last three arguments are the answers for less, equal and greater. Only less gives 1 here;
// evalLeBytes also gives 1 for equal, so 5 <= 5 is 1 while 5 < 5 is 0.
void evalLtBytes(void* result, const void* left, const void* right, int width) {
  orderBytes(result, left, right, width, LOGIC_1, LOGIC_0, LOGIC_0);
}
void evalLeBytes(void* result, const void* left, const void* right, int width) {
  orderBytes(result, left, right, width, LOGIC_1, LOGIC_1, LOGIC_0);
}
void evalGtBytes(void* result, const void* left, const void* right, int width) {
  orderBytes(result, left, right, width, LOGIC_0, LOGIC_0, LOGIC_1);
}
// Equal and greater give 1, the mirror image of evalLtBytes for known operands. With an unknown
// bit both give X, so neither can be derived from the other with a plain !.
void evalGeBytes(void* result, const void* left, const void* right, int width) {
  orderBytes(result, left, right, width, LOGIC_0, LOGIC_1, LOGIC_1);
}

// ---- Reals.

void evalEqReal(void* result, const void* left, const void* right, int) {
  byteAt(result) = realOf(left) == realOf(right);
}
// NaN is unequal to everything, itself included, so this gives 1 when either operand is NaN, and
// evalEqReal gives 0.
void evalNeReal(void* result, const void* left, const void* right, int) {
  byteAt(result) = realOf(left) != realOf(right);
}
void evalLtReal(void* result, const void* left, const void* right, int) {
  byteAt(result) = realOf(left) < realOf(right);
}
// With a NaN operand all four ordering routines give 0. This one therefore cannot be replaced by
// the negation of evalGtReal, which would give 1.
void evalLeReal(void* result, const void* left, const void* right, int) {
  byteAt(result) = realOf(left) <= realOf(right);
}
void evalGtReal(void* result, const void* left, const void* right, int) {
  byteAt(result) = realOf(left) > realOf(right);
}
void evalGeReal(void* result, const void* left, const void* right, int) {
  byteAt(result) = realOf(left) >= realOf(right);
}
