#ifndef TESSARY_TREE_LOGIC_VALUES_H
#define TESSARY_TREE_LOGIC_VALUES_H

// Four-valued bits: the constant tables that the evaluation routines index,
// the masks of packed values, and the bit-vector operations that the
// constant compiler, the writers and the simulation engine call directly.
// A byte vector holds one VLogicValue per bit, bit 0 first.

#include <cstddef>
#include <cstdint>

#include "tree/value_type.h"

// Every table is indexed by VLogicValue codes: one operand (4 entries),
// a*4 + b (16), or three codes a*16 + b*4 + c (64).
#define LOGIC_TABLE(name, ...) extern const unsigned char name[];
#include "tree/logic_tables.def"
#undef LOGIC_TABLE

// The tables by name, for the checks of their contents.
struct VLogicTableEntry {
  const char* name;
  const unsigned char* entries;
  std::size_t count;
};
extern const VLogicTableEntry logicTableList[];
extern const int logicTableCount;

// The low `width` bits set: all 32 for 32 and above, none for 0 or less.
constexpr uint32_t lowMaskOf(int width) { return width <= 0 ? 0u : width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1u; }

// A code read from a buffer, kept inside the tables whatever the byte holds.
constexpr unsigned logicIndex(unsigned char code) { return code & 3u; }
constexpr unsigned char logicOf(const unsigned char* table, unsigned char a, unsigned char b) {
  return table[logicIndex(a) * 4 + logicIndex(b)];
}
constexpr bool isUnknownCode(unsigned char code) { return code != LOGIC_0 && code != LOGIC_1; }

void intToBitVector(unsigned char* out, int32_t value, int width);
// 0 as soon as a bit is X or Z; only the low 32 bits survive.
int32_t bitVectorToInt(const unsigned char* bytes, int width);
int bitVectorHasUnknown(const unsigned char* bytes, int width);
void fillBitVector(unsigned char* bytes, unsigned char code, int count);
void setPackedUnknown(uint32_t* pair, int width);

// The bits of a number's digit text after its base letter ('b', 'o', 'h',
// 'd'; any other letter gives no digit bits). Digits beyond the width are
// dropped; a leading x or z digit extends over the bits above the digits.
void basedTextToLogicBytes(unsigned char* out, const char* digits, char baseLetter, int width);
// The same into a packed value of at most 32 bits.
void setValueFromBasedText(uint32_t* pair, const char* digits, char baseLetter, int width);

// 1 when every pair of codes is equal (X against X too).
int compareBitVectors(const unsigned char* a, const unsigned char* b, int width);
// 1 when every bit matches the pattern; X in the pattern matches anything.
int compareLogicStringsA(const unsigned char* value, const unsigned char* pattern, int width);
// As compareLogicStringsA, with Z in the pattern matching anything too.
int compareLogicStringsB(const unsigned char* value, const unsigned char* pattern, int width);
// From the most significant bit: X at the first X or Z, else the code of the
// first difference, else equalCode.
unsigned char compareBitVectorsOrdered(const unsigned char* a, const unsigned char* b, int width,
                                       unsigned char lessCode, unsigned char equalCode, unsigned char greaterCode);

// Ripple addition and subtraction (a - b) over width bits; the final carry
// or borrow as a code.
unsigned char addBitVectors(unsigned char* out, const unsigned char* a, const unsigned char* b, int width);
unsigned char addBitVectorInPlace(unsigned char* a, const unsigned char* b, int width);
unsigned char subtractBitVectors(unsigned char* out, const unsigned char* a, const unsigned char* b, int width);
unsigned char subtractBitVectorInPlace(unsigned char* a, const unsigned char* b, int width);

void fillDoubles(double* out, double value, int count);

// A real as an integer: truncated toward zero, or rounded half away from
// zero; NaN gives 0 and values beyond 64 bits saturate.
int64_t truncateRealToInteger(double value);
int64_t roundRealToInteger(double value);

#endif
