#ifndef TESSARY_LINT_NUMBER_DATA_H
#define TESSARY_LINT_NUMBER_DATA_H

// The lint record of a based number: its bits in the constant's width and
// how many of them are significant. Building it reports the extension and
// truncation messages of the constant.

#include <cstdint>

#include "lint/lint_data.h"

class TessNumberData : public TessData {
 public:
  explicit TessNumberData(VDesignObject* number);

  const unsigned char* getBits() override { return bitCount ? bits : nullptr; }
  int getMinBits() override { return minBits; }
  int getMaxBits() override { return maxBits; }
  void print(std::ostream& os) override;

  int32_t minBits = 1;
  // The constant's width, cut to max_var_width as every stored width is.
  int32_t maxBits = 0;
  // One entry per bit, most significant first: 0, 1, 2 (X) or 3 (Z). Kept
  // in the design arena like the record: the lint keeps one for every
  // based number it meets.
  int32_t bitCount = 0;
  const unsigned char* bits = nullptr;
};

// The width of a based number: its size, 32 when it has none.
int64_t basedNumberWidth(VDesignObject* number);

// The number's record, made (and its messages reported) when it has none;
// null for anything that is not a based number.
TessData* numberDataOf(VDesignObject* number);

// Whether every bit of a based number is 0.
bool basedNumberIsZero(VDesignObject* number);

#endif
