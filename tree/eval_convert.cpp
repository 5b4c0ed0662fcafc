// Conversions between representations and widths, by destination:
//   words
//   one bit
//   packed values
//   byte vectors
//   reals
// Each takes (destination, destination width, source, source width).

#include <cstring>

#include "tree/eval_routines.h"
#include "tree/logic_values.h"

namespace {

inline uint32_t& wordAt(void* p) { return *static_cast<uint32_t*>(p); }
inline uint32_t wordOf(const void* p) { return *static_cast<const uint32_t*>(p); }
inline unsigned char& byteAt(void* p) { return *static_cast<unsigned char*>(p); }
inline unsigned char byteOf(const void* p) { return *static_cast<const unsigned char*>(p); }
inline double& realAt(void* p) { return *static_cast<double*>(p); }
inline double realOf(const void* p) { return *static_cast<const double*>(p); }

inline int smaller(int a, int b) { return a < b ? a : b; }

uint32_t low32(int64_t v) { return static_cast<uint32_t>(static_cast<uint64_t>(v)); }

}  // namespace

// ---- Words.

// From a packed value this is its value plane: X reads 0 and Z reads 1.
void convertWordToWord(void* destination, int, const void* source, int) { wordAt(destination) = wordOf(source); }

void convertBitToWord(void* destination, int, const void* source, int) {
  wordAt(destination) = byteOf(source) == LOGIC_1;
}

void convertBytesToWord(void* destination, int, const void* source, int sourceWidth) {
  wordAt(destination) = static_cast<uint32_t>(bitVectorToInt(static_cast<const unsigned char*>(source), sourceWidth));
}

void convertRealToWord(void* destination, int, const void* source, int) {
  wordAt(destination) = low32(roundRealToInteger(realOf(source)));
}

// ---- One bit.

void convertWordToBit(void* destination, int, const void* source, int) {
  byteAt(destination) = static_cast<unsigned char>(wordOf(source) & 1u);
}

void convertBitToBit(void* destination, int, const void* source, int) { byteAt(destination) = byteOf(source); }

void convertPackedToBit(void* destination, int, const void* source, int) {
  const uint32_t* s = static_cast<const uint32_t*>(source);
  byteAt(destination) = static_cast<unsigned char>((s[0] & 1u) | ((s[1] & 1u) << 1));
}

void convertRealToBit(void* destination, int, const void* source, int) { byteAt(destination) = realOf(source) != 0.0; }

// ---- Packed values.

void convertWordToPacked(void* destination, int destinationWidth, const void* source, int) {
  uint32_t* d = static_cast<uint32_t*>(destination);
  d[0] = wordOf(source) & lowMaskOf(destinationWidth);
  d[1] = 0;
}

void convertBitToPacked(void* destination, int, const void* source, int) {
  uint32_t* d = static_cast<uint32_t*>(destination);
  const unsigned char b = byteOf(source);
  d[0] = b & 1u;
  d[1] = (b >> 1) & 1u;
}

void convertPackedToPacked(void* destination, int destinationWidth, const void* source, int) {
  uint32_t* d = static_cast<uint32_t*>(destination);
  const uint32_t* s = static_cast<const uint32_t*>(source);
  const uint32_t m = lowMaskOf(destinationWidth);
  d[0] = s[0] & m;
  d[1] = s[1] & m;
}

void convertBytesToPacked(void* destination, int destinationWidth, const void* source, int sourceWidth) {
  uint32_t* d = static_cast<uint32_t*>(destination);
  const unsigned char* s = static_cast<const unsigned char*>(source);
  const int n = smaller(smaller(sourceWidth, destinationWidth), 32);
  d[0] = d[1] = 0;
  for (int i = 0; i < n; ++i) {
    d[0] |= static_cast<uint32_t>(s[i] & 1u) << i;
    d[1] |= static_cast<uint32_t>((s[i] >> 1) & 1u) << i;
  }
}

void convertRealToPacked(void* destination, int destinationWidth, const void* source, int) {
  uint32_t* d = static_cast<uint32_t*>(destination);
  d[0] = low32(roundRealToInteger(realOf(source))) & lowMaskOf(destinationWidth);
  d[1] = 0;
}

// ---- Byte vectors.

// Bits above 32 copy the sign.
void wordToBitVector(void* destination, int destinationWidth, const void* source, int) {
  intToBitVector(static_cast<unsigned char*>(destination), static_cast<int32_t>(wordOf(source)), destinationWidth);
}

void convertBitToBytes(void* destination, int destinationWidth, const void* source, int) {
  if (destinationWidth <= 0) return;
  unsigned char* d = static_cast<unsigned char*>(destination);
  d[0] = byteOf(source);
  fillBitVector(d + 1, LOGIC_0, destinationWidth - 1);
}

void packedToBitVector(void* destination, int destinationWidth, const void* source, int sourceWidth) {
  if (destinationWidth <= 0) return;
  unsigned char* d = static_cast<unsigned char*>(destination);
  const uint32_t* s = static_cast<const uint32_t*>(source);
  const int n = smaller(smaller(sourceWidth, destinationWidth), 32);
  for (int i = 0; i < n; ++i) d[i] = static_cast<unsigned char>(((s[0] >> i) & 1u) | (((s[1] >> i) & 1u) << 1));
  fillBitVector(d + (n > 0 ? n : 0), LOGIC_0, destinationWidth - (n > 0 ? n : 0));
}

void convertBytesToBytes(void* destination, int destinationWidth, const void* source, int sourceWidth) {
  if (destinationWidth <= 0) return;
  unsigned char* d = static_cast<unsigned char*>(destination);
  const int n = sourceWidth > 0 ? smaller(sourceWidth, destinationWidth) : 0;
  if (n > 0 && d != source) std::memmove(d, source, static_cast<std::size_t>(n));
  fillBitVector(d + n, LOGIC_0, destinationWidth - n);
}

// Truncated, not rounded, as the low 32 bits sign-filled.
void convertRealToBytes(void* destination, int destinationWidth, const void* source, int) {
  intToBitVector(static_cast<unsigned char*>(destination),
                 static_cast<int32_t>(low32(truncateRealToInteger(realOf(source)))), destinationWidth);
}

// ---- Reals.

void convertWordToReal(void* destination, int, const void* source, int) {
  realAt(destination) = static_cast<double>(static_cast<int32_t>(wordOf(source)));
}

void convertBitToReal(void* destination, int, const void* source, int) {
  realAt(destination) = static_cast<double>(byteOf(source) & 3u);
}

void convertPackedToReal(void* destination, int, const void* source, int) {
  const uint32_t* s = static_cast<const uint32_t*>(source);
  realAt(destination) = s[1] ? 0.0 : static_cast<double>(s[0]);
}

void convertBytesToReal(void* destination, int, const void* source, int sourceWidth) {
  realAt(destination) = static_cast<double>(bitVectorToInt(static_cast<const unsigned char*>(source), sourceWidth));
}

void convertRealToReal(void* destination, int, const void* source, int) { realAt(destination) = realOf(source); }
