// Shift evaluation routines: << and >>. Both fill with zeros (there is no
// arithmetic shift), an amount with an X or Z bit makes the result unknown
// (0 for words), and an amount of the width or more shifts everything out.

#include <cstring>

#include "tree/eval_routines.h"
#include "tree/logic_values.h"

namespace {

inline uint32_t& wordAt(void* p) { return *static_cast<uint32_t*>(p); }
inline uint32_t wordOf(const void* p) { return *static_cast<const uint32_t*>(p); }

// Both words of the pair shift by the same amount, so an X or Z code travels with its bit. The
// vacated positions get 0 in both words, which is a known 0.
void shiftPacked(void* result, const void* operand, int width, uint32_t amount, uint32_t unknown, bool left) {
  const uint32_t* a = static_cast<const uint32_t*>(operand);
  uint32_t* r = static_cast<uint32_t*>(result);
  if (unknown) {
    setPackedUnknown(r, width);
    return;
  }
  // A shift of a 32-bit word by 32 or more is undefined, so it is answered here. Amounts from the
  // width up to 31 go on to the mask below.
  if (amount >= 32) {
    r[0] = r[1] = 0;
    return;
  }
  // The mask drops what a left shift pushes past the width: with width 4, 1011 shifted by 1 is
  // 10110 and leaves 0110.
  const uint32_t m = lowMaskOf(width);
  const uint32_t v = left ? a[0] << amount : a[0] >> amount;
  const uint32_t u = left ? a[1] << amount : a[1] >> amount;
  r[0] = v & m;
  r[1] = u & m;
}

void shiftBytes(void* result, const void* operand, int width, uint32_t amount, uint32_t unknown, bool left) {
  // A width of 0 or less would turn into a huge size_t below.
  if (width <= 0) return;
  unsigned char* out = static_cast<unsigned char*>(result);
  const unsigned char* a = static_cast<const unsigned char*>(operand);
  if (unknown) {
    fillBitVector(out, LOGIC_X, width);
    return;
  }
  const std::size_t w = static_cast<std::size_t>(width);
  // Limiting the amount to the width keeps w - v from wrapping. With width 8 and amount 3, a left
  // shift puts a[0] at out[3], and a right shift puts a[3] at out[0].
  const std::size_t v = amount < w ? amount : w;
  if (left) {
    std::memset(out, LOGIC_0, v);
    std::memmove(out + v, a, w - v);
  } else {
    std::memmove(out, a + v, w - v);
    std::memset(out + (w - v), LOGIC_0, v);
  }
}

}  // namespace

// The width is ignored, so bits may move up as far as bit 31 of the word.
void evalShiftLeftWord(void* result, const void* operand, int, uint32_t amount, uint32_t unknown) {
  wordAt(result) = (unknown || amount >= 32) ? 0u : wordOf(operand) << amount;
}

void evalShiftRightWord(void* result, const void* operand, int, uint32_t amount, uint32_t unknown) {
  wordAt(result) = (unknown || amount >= 32) ? 0u : wordOf(operand) >> amount;
}

// Any nonzero amount pushes the only bit out, whichever way it goes, so one routine serves both
// directions. An amount of 0 copies the code, X and Z included.
void evalShiftBit(void* result, const void* operand, int, uint32_t amount, uint32_t unknown) {
  unsigned char* r = static_cast<unsigned char*>(result);
  if (unknown)
    *r = LOGIC_X;
  else if (amount)
    *r = LOGIC_0;
  else
    *r = *static_cast<const unsigned char*>(operand);
}

void evalShiftLeftPacked(void* result, const void* operand, int width, uint32_t amount, uint32_t unknown) {
  shiftPacked(result, operand, width, amount, unknown, true);
}

void evalShiftRightPacked(void* result, const void* operand, int width, uint32_t amount, uint32_t unknown) {
  shiftPacked(result, operand, width, amount, unknown, false);
}

void evalShiftLeftBytes(void* result, const void* operand, int width, uint32_t amount, uint32_t unknown) {
  shiftBytes(result, operand, width, amount, unknown, true);
}

void evalShiftRightBytes(void* result, const void* operand, int width, uint32_t amount, uint32_t unknown) {
  shiftBytes(result, operand, width, amount, unknown, false);
}
