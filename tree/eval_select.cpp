// Select routines: single bits, fixed ranges of bits and memory words of a
// declared value, each in a descending and an ascending form.
//   bit selects
//   part selects
//   memory selects
//
// The bit addressed by index i lies at |i - right| of the declared range and
// the memory word of address a at element |a - left|. An unknown or
// out-of-range index reads X (0 for words and reals) and writes nothing; the
// compile pass keeps declared ranges within the bits a base holds.

#include <cstdlib>
#include <cstring>

#include "tree/arena.h"
#include "tree/eval_routines.h"
#include "tree/logic_values.h"

namespace {

// The operands are widened to 64 bits before the subtraction, so bounds at opposite ends of the
// int32_t range cannot overflow. The result carries no sign, which lets one measure serve both
// directions of a range.
int64_t distance(int32_t a, int32_t b) { return std::llabs(static_cast<int64_t>(a) - b); }

// Both ends belong to the range. When low exceeds high nothing matches, so a descending test given
// ascending bounds finds no position.
bool inRange(int32_t index, int32_t low, int32_t high) { return index >= low && index <= high; }

// The position of an index in a declared range, -1 when there is none.
int64_t descendingPosition(int32_t index, int32_t unknown, int32_t left, int32_t right) {
  // A nonzero unknown mask rules the index out, whichever bit is set. For a range [7:4], index 5
  // gives position 1, while index 3 gives -1.
  return !unknown && inRange(index, right, left) ? static_cast<int64_t>(index) - right : -1;
}

// The bounds swap roles here: left is the lowest index, but position 0 still belongs to the right
// bound. For [0:7], index 2 gives 7 - 2 = 5.
int64_t ascendingPosition(int32_t index, int32_t unknown, int32_t left, int32_t right) {
  return !unknown && inRange(index, left, right) ? static_cast<int64_t>(right) - index : -1;
}

// ---- Bits of each representation.

unsigned char getWordBit(const void* base, int64_t p) {
  // This test catches the -1 of an index without a position and also keeps the shift count below
  // 32, beyond which the shift is undefined.
  if (p < 0 || p >= 32) return LOGIC_X;
  return static_cast<unsigned char>((*static_cast<const uint32_t*>(base) >> p) & 1u);
}

// A word has one binary digit per bit and no room for X or Z, so a source code other than LOGIC_1
// stores 0. The other 31 bits keep their values.
void setWordBit(void* base, const void* source, int64_t p) {
  if (p < 0 || p >= 32) return;
  uint32_t& w = *static_cast<uint32_t*>(base);
  const uint32_t bit = 1u << p;
  w = (w & ~bit) | (*static_cast<const unsigned char*>(source) == LOGIC_1 ? bit : 0u);
}

// The base is a single code byte, so position 0 is the only one that exists. With a range [3:3],
// index 3 maps to that position.
unsigned char getOneBit(const void* base, int64_t p) {
  return p == 0 ? *static_cast<const unsigned char*>(base) : static_cast<unsigned char>(LOGIC_X);
}

// The code is copied as it stands, so X and Z survive the write, unlike in a word.
void setOneBit(void* base, const void* source, int64_t p) {
  if (p == 0) *static_cast<unsigned char*>(base) = *static_cast<const unsigned char*>(source);
}

// A packed value is a pair of words: pair[0] holds the low bit of the code at a position and
// pair[1] the high bit. With bit p clear in pair[0] and set in pair[1], the code is 0 | (1 << 1) =
// 2.
unsigned char getPackedBit(const void* base, int64_t p) {
  if (p < 0 || p >= 32) return LOGIC_X;
  const uint32_t* pair = static_cast<const uint32_t*>(base);
  return static_cast<unsigned char>(((pair[0] >> p) & 1u) | (((pair[1] >> p) & 1u) << 1));
}

// Splits the code back over the two words. Both are rewritten even when one half of the code is 0,
// since a bit left over from the old value would turn the new code into another: storing 1 over 2
// must also clear the bit in pair[1].
void setPackedBit(void* base, const void* source, int64_t p) {
  if (p < 0 || p >= 32) return;
  uint32_t* pair = static_cast<uint32_t*>(base);
  const unsigned char code = *static_cast<const unsigned char*>(source);
  const uint32_t bit = 1u << p;
  pair[0] = (pair[0] & ~bit) | ((code & 1u) ? bit : 0u);
  pair[1] = (pair[1] & ~bit) | ((code & 2u) ? bit : 0u);
}

// One byte holds the code of one bit, with bit 0 first. There is no upper test because the width
// is not passed in, so the caller has to bound p by the declared range, as the position functions
// do.
unsigned char getBytesBit(const void* base, int64_t p) {
  return p < 0 ? static_cast<unsigned char>(LOGIC_X) : static_cast<const unsigned char*>(base)[p];
}

// As in the read, only a negative position is refused here; the upper limit comes from the
// declared range checked by the caller.
void setBytesBit(void* base, const void* source, int64_t p) {
  if (p >= 0) static_cast<unsigned char*>(base)[p] = *static_cast<const unsigned char*>(source);
}

// ---- Part selects: n bits from position s. The declared range, which the
// compile pass keeps within the bits the base holds, bounds the positions:
// bits past it read X (0 for words) and take no writes.

struct VSpan {
  int64_t start;   // position of the select's right bound
  int64_t count;   // bits selected
  int64_t inside;  // of those, the bits within the declared range
};

// Measures a select against its declaration. For [5:2] of [7:0], start is 2, count 4 and inside 4.
// For [9:6] of [7:0], start is 6 and count 4, but only 8 - 6 = 2 bits are inside. A start at or
// past the declared width leaves nothing inside.
VSpan spanOf(int32_t sl, int32_t sr, int32_t dl, int32_t dr) {
  const int64_t start = distance(sr, dr), count = distance(sl, sr) + 1, bits = distance(dl, dr) + 1;
  const int64_t inside = start >= bits ? 0 : count < bits - start ? count : bits - start;
  return VSpan{start, count, inside};
}

// Clamps a 64-bit count to 0 through 32 before it is narrowed to int, so a very long span cannot
// wrap into a wrong mask width.
int wordBits(int64_t n) { return n <= 0 ? 0 : n >= 32 ? 32 : static_cast<int>(n); }

// The bits of a word that the span reads, moved down to bit 0.
uint32_t getWordSpan(uint32_t base, VSpan s) {
  // A start of 32 or more is answered before the shift, which would be undefined. With base 0xB4,
  // start 2 and 4 bits inside, 0xB4 >> 2 is 0x2D and the mask 0xF leaves 0xD.
  return s.start >= 32 ? 0u : (base >> s.start) & lowMaskOf(wordBits(s.inside));
}

// Replaces only the bits under the span. With base 0xFF, source 0x3, start 2 and 4 bits inside,
// the mask is 0x3C, the kept part 0xC3 and the moved source 0x0C, giving 0xCF.
uint32_t setWordSpan(uint32_t base, uint32_t source, VSpan s) {
  if (s.start >= 32) return base;
  // The mask is built from the inside count, not the selected count, so source bits that would
  // land past the declared range are dropped.
  const uint32_t m = lowMaskOf(wordBits(s.inside)) << s.start;
  return (base & ~m) | ((source << s.start) & m);
}

// The whole 32-bit result is written, with zeros above the selected bits. Bits past the declared
// range also come out as 0, since a word cannot express X.
void partGetWord(void* result, const void* base, int32_t sl, int32_t sr, int32_t dl, int32_t dr) {
  *static_cast<uint32_t*>(result) = getWordSpan(*static_cast<const uint32_t*>(base), spanOf(sl, sr, dl, dr));
}

// This is a read-modify-write of the whole word, so bits outside the span are stored back with
// their old values.
void partSetWord(void* base, const void* source, int32_t sl, int32_t sr, int32_t dl, int32_t dr) {
  uint32_t& w = *static_cast<uint32_t*>(base);
  w = setWordSpan(w, *static_cast<const uint32_t*>(source), spanOf(sl, sr, dl, dr));
}

// Applies the same span to both words of the pair, so the two halves of a code stay at the same
// position.
void partGetPacked(void* result, const void* base, int32_t sl, int32_t sr, int32_t dl, int32_t dr) {
  const VSpan s = spanOf(sl, sr, dl, dr);
  const uint32_t* b = static_cast<const uint32_t*>(base);
  uint32_t* r = static_cast<uint32_t*>(result);
  // These are result bits that were selected but lie past the declared range. For [9:6] of [7:0]
  // the masks are 0xF for 4 selected bits and 0x3 for 2 inside, which leaves 0xC.
  const uint32_t outside = lowMaskOf(wordBits(s.count)) & ~lowMaskOf(wordBits(s.inside));
  r[0] = getWordSpan(b[0], s);
  // The outside bits are set in the second word only. As getWordSpan leaves them 0 in the first,
  // they carry code 2, which is how X is packed.
  r[1] = getWordSpan(b[1], s) | outside;
}

// Both words are updated through the same span. Writing the first alone would pair new low halves
// of the codes with old high halves.
void partSetPacked(void* base, const void* source, int32_t sl, int32_t sr, int32_t dl, int32_t dr) {
  const VSpan s = spanOf(sl, sr, dl, dr);
  uint32_t* b = static_cast<uint32_t*>(base);
  const uint32_t* src = static_cast<const uint32_t*>(source);
  b[0] = setWordSpan(b[0], src[0], s);
  b[1] = setWordSpan(b[1], src[1], s);
}

// The result receives exactly count codes, the right bound of the select at r[0]. The buffers must
// not overlap, because the codes are moved with memcpy.
void partGetBytes(void* result, const void* base, int32_t sl, int32_t sr, int32_t dl, int32_t dr) {
  const VSpan s = spanOf(sl, sr, dl, dr);
  unsigned char* r = static_cast<unsigned char*>(result);
  // With nothing inside, start may lie beyond the end of the base, so the source pointer is formed
  // only when there are codes to copy.
  if (s.inside > 0)
    std::memcpy(r, static_cast<const unsigned char*>(base) + s.start, static_cast<std::size_t>(s.inside));
  // The rest of the result is filled behind the copied codes. For [9:6] of [7:0], two codes are
  // copied and r[2] and r[3] become X. A select wholly inside the range asks for a fill of length
  // 0.
  fillBitVector(r + s.inside, LOGIC_X, static_cast<int>(s.count - s.inside));
}

// Takes the first inside codes of the source, so it is the codes at the select's high end that are
// dropped when it runs past the declaration.
void partSetBytes(void* base, const void* source, int32_t sl, int32_t sr, int32_t dl, int32_t dr) {
  const VSpan s = spanOf(sl, sr, dl, dr);
  if (s.inside > 0)
    std::memcpy(static_cast<unsigned char*>(base) + s.start, source, static_cast<std::size_t>(s.inside));
}

// ---- Memory words.

std::size_t wordBytes(int type, int width) { return static_cast<std::size_t>(valueBufferBytes(type, width)); }

// Elements count from the left bound in both directions, while bits count from the right. Address
// 3 is element 3 of [0:255] but element 252 of [255:0]. An address outside the range, like an
// unknown one, gives -1.
int64_t memoryElement(int32_t address, int32_t unknown, int32_t left, int32_t right, bool descending) {
  if (unknown) return -1;
  if (descending) return inRange(address, right, left) ? static_cast<int64_t>(left) - address : -1;
  return inRange(address, left, right) ? static_cast<int64_t>(address) - left : -1;
}

// Words lie back to back in storage. The result buffer must hold a full word of the given type and
// width, because a miss fills it just as a hit does.
void memoryGet(int type, bool descending, void* result, const void* storage, int32_t address, int32_t unknown,
               int32_t left, int32_t right, int width) {
  // This size is both the distance between neighbouring elements and the number of bytes copied,
  // so storage has to be laid out with the same type and width.
  const std::size_t n = wordBytes(type, width);
  const int64_t e = memoryElement(address, unknown, left, right, descending);
  if (e >= 0) {
    // The offset is computed in size_t, so a large memory does not overflow a 32-bit product.
    std::memcpy(result, static_cast<const unsigned char*>(storage) + static_cast<std::size_t>(e) * n, n);
    return;
  }
  // A miss still has to leave a defined value, and its form depends on the representation.
  switch (type) {
    case VALUE_WORD:
      *static_cast<uint32_t*>(result) = 0;
      break;
    case VALUE_PACKED:
      setPackedUnknown(static_cast<uint32_t*>(result), width);
      break;
    case VALUE_REAL:
      *static_cast<double*>(result) = 0.0;
      break;
    // This covers the one-bit and byte forms. They spend one byte on a code, so the byte count n
    // is also the number of codes to fill.
    default:
      fillBitVector(static_cast<unsigned char*>(result), LOGIC_X, static_cast<int>(n));
      break;
  }
}

// Returns 1 when the stored value differs from the old one and 0 when it does not. An address
// without an element also returns 0 and leaves the storage alone.
int memorySet(int type, bool descending, void* storage, const void* source, int32_t address, int32_t unknown,
              int32_t left, int32_t right, int width) {
  const std::size_t n = wordBytes(type, width);
  const int64_t e = memoryElement(address, unknown, left, right, descending);
  if (e < 0 || n == 0) return 0;
  unsigned char* word = static_cast<unsigned char*>(storage) + static_cast<std::size_t>(e) * n;
  int changed;
  // Reals are compared by value rather than by bytes: replacing 0.0 with -0.0 is no change, while
  // storing a NaN always counts as one. Copying into local doubles avoids any demand on the
  // alignment of the word.
  if (type == VALUE_REAL) {
    double before, after;
    std::memcpy(&before, word, sizeof before);
    std::memcpy(&after, source, sizeof after);
    changed = before != after;
  } else {
    // The comparison has to come before the copy below, after which the old word is gone.
    changed = std::memcmp(word, source, n) != 0;
  }
  // The copy runs even when no change is reported, so a -0.0 written over 0.0 is still stored.
  // memmove allows the source to overlap the word.
  std::memmove(word, source, n);
  return changed;
}

}  // namespace

// Turns an index, address or shift amount of any representation into the value and unknown masks
// that the select and shift routines take.
void readSelectAmount(const void* buffer, int type, int width, uint32_t& value, uint32_t& unknown) {
  // A null buffer or a type without a case below leaves these defaults, so the amount counts as
  // unknown and a select with it touches no element.
  value = 0;
  unknown = 1;
  if (!buffer) return;
  switch (type) {
    case VALUE_PACKED: {
      const uint32_t* pair = static_cast<const uint32_t*>(buffer);
      value = pair[0];
      unknown = pair[1];
      return;
    }
    case VALUE_WORD:
      value = *static_cast<const uint32_t*>(buffer);
      unknown = 0;
      return;
    // The low bit of the code is the value and the high bit marks it unknown: code 1 gives value 1
    // and unknown 0, code 2 gives value 0 and unknown 1.
    case VALUE_BIT: {
      const unsigned char code = *static_cast<const unsigned char*>(buffer);
      value = code & 1u;
      unknown = (code >> 1) & 1u;
      return;
    }
    case VALUE_BYTES: {
      const unsigned char* bits = static_cast<const unsigned char*>(buffer);
      // The cap keeps the shift count i below 32 in the loop.
      const int n = width < 32 ? width : 32;
      // The default of 1 must be cleared first, because the loop only ORs bits in and would
      // otherwise report a fully known amount as unknown. Codes 1, 0, 1 then give value 5 and
      // unknown 0.
      unknown = 0;
      for (int i = 0; i < n; ++i) {
        value |= static_cast<uint32_t>(bits[i] & 1u) << i;
        unknown |= static_cast<uint32_t>((bits[i] >> 1) & 1u) << i;
      }
      return;
    }
    case VALUE_REAL:
      // The value is rounded, not truncated, and the low 32 bits of the 64-bit integer are kept. A
      // real has no X or Z bits, so it is reported as known.
      value = static_cast<uint32_t>(static_cast<uint64_t>(roundRealToInteger(*static_cast<const double*>(buffer))));
      unknown = 0;
      return;
    default:
      return;
  }
}

// ---- Bit selects.

#define BIT_SELECT_ROUTINES(rep, getBit, setBit)                                                             \
  void bitSelectGet##rep##Desc(void* result, const void* base, int32_t index, int32_t unknown, int32_t left, \
                               int32_t right) {                                                              \
    *static_cast<unsigned char*>(result) = getBit(base, descendingPosition(index, unknown, left, right));    \
  }                                                                                                          \
  void bitSelectGet##rep##Asc(void* result, const void* base, int32_t index, int32_t unknown, int32_t left,  \
                              int32_t right) {                                                               \
    *static_cast<unsigned char*>(result) = getBit(base, ascendingPosition(index, unknown, left, right));     \
  }                                                                                                          \
  void bitSelectSet##rep##Desc(void* base, const void* source, int32_t index, int32_t unknown, int32_t left, \
                               int32_t right) {                                                              \
    const int64_t p = descendingPosition(index, unknown, left, right);                                       \
    if (p >= 0) setBit(base, source, p);                                                                     \
  }                                                                                                          \
  void bitSelectSet##rep##Asc(void* base, const void* source, int32_t index, int32_t unknown, int32_t left,  \
                              int32_t right) {                                                               \
    const int64_t p = ascendingPosition(index, unknown, left, right);                                        \
    if (p >= 0) setBit(base, source, p);                                                                     \
  }
// A get writes one code byte whatever the base representation is, and a set reads one. The get
// routines hand a position of -1 on to the bit reader, which answers X; the set routines stop at
// -1 and never call the bit writer.
BIT_SELECT_ROUTINES(Word, getWordBit, setWordBit)
BIT_SELECT_ROUTINES(Bit, getOneBit, setOneBit)
BIT_SELECT_ROUTINES(Packed, getPackedBit, setPackedBit)
BIT_SELECT_ROUTINES(Bytes, getBytesBit, setBytesBit)
#undef BIT_SELECT_ROUTINES

// ---- Part selects. The select is taken to run the way its declaration runs,
// so both forms measure the same distances.

#define PART_SELECT_ROUTINES(rep)                                                                                 \
  void partSelectGet##rep##Desc(void* result, const void* base, int32_t sl, int32_t sr, int32_t dl, int32_t dr) { \
    partGet##rep(result, base, sl, sr, dl, dr);                                                                   \
  }                                                                                                               \
  void partSelectGet##rep##Asc(void* result, const void* base, int32_t sl, int32_t sr, int32_t dl, int32_t dr) {  \
    partGet##rep(result, base, sl, sr, dl, dr);                                                                   \
  }                                                                                                               \
  void partSelectSet##rep##Desc(void* base, const void* source, int32_t sl, int32_t sr, int32_t dl, int32_t dr) { \
    partSet##rep(base, source, sl, sr, dl, dr);                                                                   \
  }                                                                                                               \
  void partSelectSet##rep##Asc(void* base, const void* source, int32_t sl, int32_t sr, int32_t dl, int32_t dr) {  \
    partSet##rep(base, source, sl, sr, dl, dr);                                                                   \
  }
PART_SELECT_ROUTINES(Word)
PART_SELECT_ROUTINES(Packed)
PART_SELECT_ROUTINES(Bytes)
#undef PART_SELECT_ROUTINES

void copyBit(void* result, const void* base, int32_t, int32_t, int32_t, int32_t) {
  *static_cast<unsigned char*>(result) = *static_cast<const unsigned char*>(base);
}

// ---- Memory selects.

#define MEMORY_SELECT_ROUTINES(rep, type)                                                                            \
  void memorySelectGet##rep##Desc(void* result, const void* storage, int32_t address, int32_t unknown, int32_t left, \
                                  int32_t right, int width) {                                                        \
    memoryGet(type, true, result, storage, address, unknown, left, right, width);                                    \
  }                                                                                                                  \
  void memorySelectGet##rep##Asc(void* result, const void* storage, int32_t address, int32_t unknown, int32_t left,  \
                                 int32_t right, int width) {                                                         \
    memoryGet(type, false, result, storage, address, unknown, left, right, width);                                   \
  }                                                                                                                  \
  int memorySelectSet##rep##Desc(void* storage, const void* source, int32_t address, int32_t unknown, int32_t left,  \
                                 int32_t right, int width) {                                                         \
    return memorySet(type, true, storage, source, address, unknown, left, right, width);                             \
  }                                                                                                                  \
  int memorySelectSet##rep##Asc(void* storage, const void* source, int32_t address, int32_t unknown, int32_t left,   \
                                int32_t right, int width) {                                                          \
    return memorySet(type, false, storage, source, address, unknown, left, right, width);                            \
  }
// Type and direction are fixed in the body of each generated routine, so the routines share one
// signature and can stand side by side in the selection tables. Reals are included because a
// memory word is moved whole.
MEMORY_SELECT_ROUTINES(Word, VALUE_WORD)
MEMORY_SELECT_ROUTINES(Bit, VALUE_BIT)
MEMORY_SELECT_ROUTINES(Packed, VALUE_PACKED)
MEMORY_SELECT_ROUTINES(Bytes, VALUE_BYTES)
MEMORY_SELECT_ROUTINES(Real, VALUE_REAL)
#undef MEMORY_SELECT_ROUTINES
