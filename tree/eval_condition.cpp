// The routines of ?: and the truth tests of conditional statements.
//   conditions
//   merges
//   truth tests

#include <cstring>

#include "tree/eval_routines.h"
#include "tree/logic_values.h"

int condTrue = 0;
int condUnknown = 0;

namespace {

inline const unsigned char* bytesOf(const void* p) { return static_cast<const unsigned char*>(p); }

bool someBitIsOne(const unsigned char* bits, int width) {
  for (int i = 0; i < width; ++i)
    if (bits[i] == LOGIC_1) return true;
  return false;
}

void mergeBits(unsigned char* out, const unsigned char* a, const unsigned char* b, int width) {
  for (int i = 0; i < width; ++i) out[i] = logicOf(mergeTable, a[i], b[i]);
}

void copyChosen(void* result, const void* whenTrue, const void* whenFalse, std::size_t n) {
  std::memcpy(result, condTrue ? whenTrue : whenFalse, n);
}

}  // namespace

// ---- Conditions.

void setConditionWord(const void* condition, int) {
  condUnknown = 0;
  condTrue = *static_cast<const uint32_t*>(condition) != 0;
}

void setConditionBit(const void* condition, int) {
  const unsigned char b = *bytesOf(condition);
  condTrue = b == LOGIC_1;
  condUnknown = isUnknownCode(b);
}

void setConditionPacked(const void* condition, int) {
  const uint32_t* a = static_cast<const uint32_t*>(condition);
  condUnknown = a[1] != 0;
  condTrue = !condUnknown && a[0] != 0;
}

void setConditionBytes(const void* condition, int width) {
  condUnknown = bitVectorHasUnknown(bytesOf(condition), width);
  condTrue = !condUnknown && someBitIsOne(bytesOf(condition), width);
}

void setConditionReal(const void* condition, int) {
  condUnknown = 0;
  condTrue = *static_cast<const double*>(condition) != 0.0;
}

// ---- Merges. Under an unknown condition only the bits that are known and
// equal in both operands pass; all others become X.

void mergeWord(void* result, const void* whenTrue, const void* whenFalse, int) {
  copyChosen(result, whenTrue, whenFalse, 4);
}

void mergeBit(void* result, const void* whenTrue, const void* whenFalse, int) {
  unsigned char* out = static_cast<unsigned char*>(result);
  if (condUnknown)
    mergeBits(out, bytesOf(whenTrue), bytesOf(whenFalse), 1);
  else
    copyChosen(result, whenTrue, whenFalse, 1);
}

void mergePacked(void* result, const void* whenTrue, const void* whenFalse, int width) {
  uint32_t* r = static_cast<uint32_t*>(result);
  if (!condUnknown) {
    copyChosen(result, whenTrue, whenFalse, 8);
    return;
  }
  const uint32_t* a = static_cast<const uint32_t*>(whenTrue);
  const uint32_t* b = static_cast<const uint32_t*>(whenFalse);
  const uint32_t m = lowMaskOf(width);
  const uint32_t v = a[0] & b[0] & ~a[1] & ~b[1] & m;
  const uint32_t u = (a[1] | b[1] | (a[0] ^ b[0])) & m;
  r[0] = v;
  r[1] = u;
}

void mergeBytes(void* result, const void* whenTrue, const void* whenFalse, int width) {
  if (width <= 0) return;
  unsigned char* out = static_cast<unsigned char*>(result);
  if (condUnknown)
    mergeBits(out, bytesOf(whenTrue), bytesOf(whenFalse), width);
  else
    copyChosen(result, whenTrue, whenFalse, static_cast<std::size_t>(width));
}

void mergeReal(void* result, const void* whenTrue, const void* whenFalse, int) {
  copyChosen(result, whenTrue, whenFalse, sizeof(double));
}

// ---- Truth tests.

int isTrueWord(const void* value, int) { return *static_cast<const uint32_t*>(value) != 0; }
int isTrueBit(const void* value, int) { return *bytesOf(value) == LOGIC_1; }

int isTruePacked(const void* value, int) {
  const uint32_t* a = static_cast<const uint32_t*>(value);
  return a[0] != 0 && a[1] == 0;
}

int isTrueBytes(const void* value, int width) {
  return !bitVectorHasUnknown(bytesOf(value), width) && someBitIsOne(bytesOf(value), width);
}

int isTrueReal(const void* value, int) { return *static_cast<const double*>(value) != 0.0; }
