// Value records and their conversion between the value formats.
#pragma once

#include <cstdint>

// One 32-bit slice of a four-state vector: aval/bval 0/0 is 0, 1/0 is 1,
// 0/1 is Z, 1/1 is X.
struct VpiVecVal {
  uint32_t aval;
  uint32_t bval;
};

// A format code and the value it selects; formats -1 and 0 mean no value.
struct VpiValue {
  int32_t format;
  union {
    char* str;
    int32_t scalar;
    int32_t integer;
    double real;
    VpiVecVal* vector;
  } value;
};

// Texts, vectors and records made here are allocated from the design and
// never released.

// Converts from into the format that to names; width is the bit width of the
// result, 0 for the natural width of the source.
void valueConvert(const VpiValue* from, int sourceWidth, VpiValue* to, int width);

// A binary digit text from a text of 0 (decimal), 1, 3, 4 or 8 (character)
// bits per character, limited to 32 bits.
char* newConvertToBinStr(const char* text, int width, int bitsPerChar);

// A text of 0 (decimal), 1, 3, 4 or 8 bits per character from an integer.
char* newConvertFromInt(int32_t value, int width, int bitsPerChar);

// An octal, decimal, hexadecimal or character text from a binary digit text.
char* newConvertFromBinStr(const char* text, int width, int bitsPerChar);

int32_t convertFromBinStrToInt(const char* text);
