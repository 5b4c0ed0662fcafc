// The conversion routines, one table of cases each, with the messages they
// print.
#include <algorithm>
#include <cstring>
#include <string>

#include "LUMBRA/value.h"
#include "LUMBRA/vpi_codes.h"
#include "tests/lumbra/lumbra_fixture.h"

namespace {

struct Printed {
  std::string text;
  std::string output;
};

// Runs one conversion with stdout captured, so a case can check the result and the message
// together.
template <class F>
Printed capture(F&& convert) {
  testing::internal::CaptureStdout();
  const char* text = convert();
  std::string output = testing::internal::GetCapturedStdout();
  // The text is copied here, before another conversion can run. A null result becomes "(null)",
  // since building a std::string from a null pointer is undefined.
  return {text ? text : "(null)", output};
}

}  // namespace

using LumbraValue = LumbraTest;

// The bits column is the number of bits per character, with 0 for decimal. At width 0 the digits
// set the length, up to 32 bits: "ff" at 4 gives eight. Each digit keeps its low bits, so octal
// "9" (1001) gives 001, and an illegal character adds none, so "1g" gives just 0001. Octal
// "47777777777" has 33 bits and loses a 1, which is reported; "27777777777" loses a 0, which is
// not.
TEST_F(LumbraValue, ToBinaryText) {
  struct Case {
    const char* text;
    int width;
    int bits;
    const char* expected;
    const char* message;
  } cases[] = {
      {"5", 0, 0, "00000000000000000000000000000101", ""},
      {"5", 3, 0, "101", ""},
      {"4294967295", 0, 0, "11111111111111111111111111111111", ""},
      {"4294967296", 4, 0, "0000", "Decimal bit vector is truncated to 32 bits: 4294967296\n"},
      {"99999999999", 0, 0, "01001000011101101110011111111111",
       "Decimal bit vector is truncated to 32 bits: 99999999999\n"},
      {"1_01", 0, 1, "101", ""},
      {"10x1", 6, 1, "0010x1", ""},
      {"ff", 0, 4, "11111111", ""},
      {"f_f", 12, 4, "000011111111", ""},
      {"7z", 0, 3, "111zzz", ""},
      {"A?", 0, 4, "1010????", ""},
      {"9", 0, 3, "001", ""},
      {"1g", 0, 4, "0001", "Illegal character g in bit vector 1g (4)\n"},
      {"123456789", 0, 4, "00100011010001010110011110001001",
       "Decimal bit vector is truncated to 32 bits: 123456789 (4)\n"},
      {"47777777777", 0, 3, "00111111111111111111111111111111",
       "String too long to fit in 32 bits: 47777777777 (3)\n"},
      {"27777777777", 0, 3, "10111111111111111111111111111111", ""},
      {"AB", 0, 8, "0100000101000010", ""},
      {"ABCDE", 0, 8, "01000010010000110100010001000101", "Decimal bit vector is truncated to 32 bits: ABCDE\n"},
      {"", 0, 1, "00000000000000000000000000000000", ""},
      {"1", 34, 1, "0000000000000000000000000000000001", ""},
  };
  for (const Case& c : cases) {
    // The lambda delays the call until the capture has started; otherwise its message would be
    // missed.
    Printed p = capture([&] { return newConvertToBinStr(c.text, c.width, c.bits); });
    EXPECT_EQ(p.text, c.expected) << c.text << " / " << c.bits;
    EXPECT_EQ(p.output, c.message) << c.text << " / " << c.bits;
  }
}

// Only a lost 1 counts as truncation: a 1 before 32 zeros warns and gives 0, while a 0 before 32
// ones gives -1 silently. Underscores are skipped, and x and z count as 0, so "1x1z" reads as
// 1010, which is 10.
TEST_F(LumbraValue, BinaryTextToInteger) {
  const std::string ones32(32, '1'), ones33(33, '1');
  const std::string lost = "1" + std::string(32, '0');
  const std::string kept = "0" + ones32;
  struct Case {
    std::string text;
    int32_t expected;
    bool truncated;
  } cases[] = {
      {"0", 0, false},        {"101", 5, false},     {ones32, -1, false}, {ones33, -1, true},
      {lost, 0, true},        {kept, -1, false},     {"1_0", 2, false},   {"1x1z", 10, false},
      {"", 0, false},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    int32_t value = convertFromBinStrToInt(c.text.c_str());
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(value, c.expected) << c.text;
    EXPECT_EQ(output, c.truncated ? "Bit vector is truncated to 32 bits: " + c.text + "\n" : "") << c.text;
  }
}

// Width 0 means no padding; otherwise the value is cut or filled to the width. 300 is 0x12c, so 8
// bits leave 0x2c: "2c", "054" or "44". A positive value is not read as signed after the cut, so
// 200 at 8 bits stays "200", but the low three bits of -5 are 011 and give "3". At 33 bits the top
// hex digit holds a single bit, hence "1fffffffb".
TEST_F(LumbraValue, FromInteger) {
  struct Case {
    int32_t value;
    int width;
    int bits;
    const char* expected;
  } cases[] = {
      {5, 0, 1, "101"},
      {5, 40, 1, "0000000000000000000000000000000000000101"},
      {5, 2, 1, "01"},
      {0, 0, 4, "0"},
      {255, 0, 4, "ff"},
      {255, 16, 4, "00ff"},
      {300, 8, 4, "2c"},
      {300, 8, 3, "054"},
      {-1, 0, 4, "ffffffff"},
      {-1, 8, 1, "11111111"},
      {1234, 0, 0, "1234"},
      {-5, 0, 0, "-5"},
      {-5, 32, 0, "-5"},
      {300, 8, 0, "44"},
      {0x4142, 0, 8, "AB"},
      {0x41424344, 16, 8, "CD"},
      {0, 0, 8, ""},
      // A negative integer is one two's-complement pattern at any width: the
      // sign repeats above 32 bits, and decimal reads the pattern as signed.
      {-5, 31, 0, "-5"},
      {-5, 33, 0, "-5"},
      {-5, 8, 0, "-5"},
      {-5, 3, 0, "3"},
      {-5, 2, 0, "-1"},
      {200, 8, 0, "200"},
      {-5, 33, 1, "111111111111111111111111111111011"},
      {-5, 31, 1, "1111111111111111111111111111011"},
      {-5, 33, 4, "1fffffffb"},
      {-5, 36, 4, "ffffffffb"},
      {-5, 33, 3, "77777777773"},
      {-5, 8, 3, "373"},
      {-5, 40, 8, "\xff\xff\xff\xff\xfb"},
      {5, 40, 4, "0000000005"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    std::string text = newConvertFromInt(c.value, c.width, c.bits);
    // Cutting an integer to its width is silent, unlike cutting a text that is too long.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(text, c.expected) << c.value << " / " << c.width << " / " << c.bits;
  }
}

// Digits are grouped from the right. A group wholly x or z gives the small letter, and one mixed
// with known bits gives the capital: "10xz1" splits into 1 and 0xz1, hence "1X". In decimal the
// whole text is one group. Decimal is not bound to a machine word either: a 1 followed by 64 zeros
// must come out in full. As characters, a leading zero byte is dropped.
TEST_F(LumbraValue, FromBinaryText) {
  struct Case {
    const char* text;
    int width;
    int bits;
    const char* expected;
  } cases[] = {
      {"11111111", 0, 4, "ff"},
      {"1_0000", 0, 4, "10"},
      {"101", 8, 4, "05"},
      {"1xxxx", 0, 4, "1x"},
      {"10xz1", 0, 4, "1X"},
      {"zzzz0zz", 0, 3, "zzZ"},
      {"111", 0, 3, "7"},
      {"", 0, 4, "0"},
      {"101", 0, 0, "5"},
      {"1" "0000000000000000000000000000000000000000000000000000000000000000", 0, 0,
       "18446744073709551616"},
      {"xx", 0, 0, "x"},
      {"1z", 0, 0, "Z"},
      {"11110101", 4, 0, "5"},
      {"0100000101000010", 0, 8, "AB"},
      {"000000000100000101000010", 0, 8, "AB"},
  };
  for (const Case& c : cases) {
    Printed p = capture([&] { return newConvertFromBinStr(c.text, c.width, c.bits); });
    EXPECT_EQ(p.text, c.expected) << c.text << " / " << c.bits;
    EXPECT_EQ(p.output, "");
  }
}

namespace {

// The record borrows the text, so the text must outlive it. The cast is there because the field is
// a plain char*; the conversions take these records as their source.
VpiValue textRecord(int format, const char* text) {
  VpiValue record;
  record.format = format;
  record.value.str = const_cast<char*>(text);
  return record;
}

// Makes an empty request: the format tells valueConvert what to produce. The null pointer lets a
// test see whether a vector was delivered.
VpiValue wanted(int format) {
  VpiValue record;
  record.format = format;
  record.value.vector = nullptr;
  return record;
}

}  // namespace

// Each bit is a pair of aval and bval: 0 is 0/0, 1 is 1/0, z is 0/1 and x is 1/1. So "10x1z" has
// aval 10110 (0x16) and bval 00101 (0x05). A leading x or z fills up to the width, while a leading
// 1 does not: "x1" at 4 gives 0x0f/0x0e, but "11" gives 0x03/0. In strings the first character
// takes the lowest byte, so "AB" is 0x4241.
TEST_F(LumbraValue, VectorsFromTextsStayInsideTheirWords) {
  struct Case {
    int format;
    const char* text;
    int width;
    VpiVecVal words[3];
  } cases[] = {
      {vpiBinStrVal, "10x1z", 5, {{0x16, 0x05}}},
      {vpiBinStrVal, "x1", 4, {{0x0f, 0x0e}}},
      {vpiBinStrVal, "z1", 4, {{0x01, 0x0e}}},
      {vpiBinStrVal, "11", 4, {{0x03, 0x00}}},
      {vpiHexStrVal, "f0f", 12, {{0xf0f, 0}}},
      {vpiHexStrVal, "1_2", 8, {{0x12, 0}}},
      {vpiOctStrVal, "777", 6, {{0x3f, 0}}},
      {vpiHexStrVal, "123456789", 36, {{0x23456789, 0}, {0x1, 0}}},
      {vpiHexStrVal, "x", 40, {{0xffffffff, 0xffffffff}, {0xff, 0xff}}},
      {vpiBinStrVal, "101", 0, {{0x5, 0}}},
      {vpiStringVal, "AB", 0, {{0x4241, 0}}},
      {vpiStringVal, "ABCDE", 0, {{0x44434241, 0}, {0x45, 0}}},
      {vpiStringVal, "ABCDEFGHIJ", 8, {{0x44434241, 0}}},
      {vpiDecStrVal, "  -2", 0, {{0xfffffffe, 0}}},
      {vpiDecStrVal, "7", 64, {{7, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    VpiValue from = textRecord(c.format, c.text), to = wanted(vpiVectorVal);
    valueConvert(&from, 0, &to, c.width);
    // This has to be an assertion that stops the test, because the loop below reads through the
    // pointer.
    ASSERT_NE(to.value.vector, nullptr) << c.text;
    // Rounds up to whole words: width 36 gives 67 / 32, which is 2.
    int words = c.width > 32 ? (c.width + 31) / 32 : 1;
    // Without a width a string takes the words its characters need: "ABCDE" is 40 bits, so 2
    // words.
    if (c.width == 0 && c.format == vpiStringVal) words = (int(std::strlen(c.text)) * 8 + 31) / 32;
    for (int i = 0; i < words; ++i) {
      EXPECT_EQ(to.value.vector[i].aval, c.words[i].aval) << c.text << " word " << i;
      EXPECT_EQ(to.value.vector[i].bval, c.words[i].bval) << c.text << " word " << i;
    }
  }
}

// A pair of formats with no conversion prints a message naming both type numbers and the width,
// and does not touch the result.
TEST_F(LumbraValue, ConversionsThatDoNotExist) {
  VpiVecVal pair = {0xff, 0};
  VpiValue vector;
  vector.format = vpiVectorVal;
  vector.value.vector = &pair;
  struct Case {
    VpiValue from;
    int to;
    int width;
    const char* message;
  } cases[] = {
      {vector, vpiIntVal, 8, "!!! Cannot convert from type 9 to type 6 (width = 8)\n"},
      {vector, vpiBinStrVal, 8, "!!! Cannot convert from type 9 to type 1 (width = 8)\n"},
      {textRecord(vpiHexStrVal, "f"), vpiTimeVal, 4, "!!! Cannot convert from type 4 to type 11 (width = 4)\n"},
      {textRecord(vpiStrengthVal, nullptr), vpiIntVal, 1, "!!! Cannot convert from type 10 to type 6 (width = 1)\n"},
      {textRecord(vpiIntVal, nullptr), vpiSuppressVal, 32, "!!! Cannot convert from type 6 to type 13 (width = 32)\n"},
  };
  for (const Case& c : cases) {
    VpiValue to = wanted(c.to);
    // 77 is a marker: any write to the result would replace it.
    to.value.integer = 77;
    testing::internal::CaptureStdout();
    valueConvert(&c.from, c.width, &to, c.width);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
    EXPECT_EQ(to.value.integer, 77) << "the result is left alone";
  }
}

// Reals lose their fraction toward zero, as both integer and decimal text. Out of range they stop
// at the nearest int32_t limit, and not-a-number gives 0; a plain C++ cast would be undefined for
// these.
TEST_F(LumbraValue, NumbersBetweenFormats) {
  VpiValue real;
  real.format = vpiRealVal;
  struct Case {
    double value;
    int32_t integer;
  } reals[] = {{2.9, 2}, {-2.9, -2}, {1e20, INT32_MAX}, {-1e20, INT32_MIN}, {0.0 / 0.0, 0}};
  for (const Case& c : reals) {
    real.value.real = c.value;
    VpiValue to = wanted(vpiIntVal);
    valueConvert(&real, 64, &to, 32);
    EXPECT_EQ(to.value.integer, c.integer) << c.value;
  }
  // Rounding down would give "-3" here, so the negative value tells the two ways apart.
  real.value.real = -2.5;
  VpiValue text = wanted(vpiDecStrVal);
  valueConvert(&real, 64, &text, 0);
  EXPECT_STREQ(text.value.str, "-2");
  VpiValue integer;
  integer.format = vpiIntVal;
  integer.value.integer = 6;
  VpiValue asReal = wanted(vpiRealVal);
  valueConvert(&integer, 32, &asReal, 32);
  EXPECT_EQ(asReal.value.real, 6.0);
  // The scalar takes the integer as it is; 6 is not reduced to a single bit.
  VpiValue asScalar = wanted(vpiScalarVal);
  valueConvert(&integer, 32, &asScalar, 32);
  EXPECT_EQ(asScalar.value.integer, 6);
  // Reading accepts a leading plus sign and stops at the first character that is not a digit.
  VpiValue decimal = textRecord(vpiDecStrVal, "+12abc");
  VpiValue fromDecimal = wanted(vpiIntVal);
  valueConvert(&decimal, 32, &fromDecimal, 32);
  EXPECT_EQ(fromDecimal.value.integer, 12);
}

namespace {

// The bits, least significant first, that a digit text of n bits per
// character spells, as far as the width.
std::string bitsOf(const char* text, int bitsPerChar, int width) {
  std::string bits;
  // The last character holds the lowest bits, so the text is walked backwards. The test comes
  // before the decrement takes effect in the body, which lets an unsigned index reach 0 and stop.
  for (std::size_t i = std::strlen(text); i-- > 0;) {
    // This knows digits and small hex letters only; an x or z would give a meaningless number, so
    // the texts must be fully known.
    int digit = text[i] <= '9' ? text[i] - '0' : text[i] - 'a' + 10;
    for (int bit = 0; bit < bitsPerChar; ++bit) bits += (digit >> bit) & 1 ? '1' : '0';
  }
  // Cuts the spare bits of the top digit, or fills with zeros: width 4 in octal takes two digits,
  // six bits, of which four remain.
  bits.resize(static_cast<std::size_t>(width), '0');
  return bits;
}

}  // namespace

// The three stored forms all stand for -5, as -5.5 loses its fraction. Binary text serves as the
// reference pattern for the other formats, and the widths lie within, at and beyond 32-bit word
// boundaries.
TEST_F(LumbraValue, OneObjectAnswersOneNumberInEveryFormat) {
  struct Stored {
    int format;
    const char* text;
    double real;
  } stored[] = {{vpiIntVal, nullptr, 0}, {vpiDecStrVal, "-5", 0}, {vpiRealVal, nullptr, -5.5}};
  for (const Stored& s : stored) {
    for (int width : {3, 4, 8, 31, 32, 33, 40, 64, 70}) {
      VpiValue from;
      from.format = s.format;
      if (s.format == vpiIntVal) from.value.integer = -5;
      if (s.format == vpiDecStrVal) from.value.str = const_cast<char*>(s.text);
      if (s.format == vpiRealVal) from.value.real = s.real;
      // Each call converts afresh from the same source. The record it returns may carry a pointer,
      // so the result is used or copied before the next call.
      auto get = [&](int format) {
        VpiValue to = wanted(format);
        valueConvert(&from, width, &to, width);
        return to;
      };
      // Index 0 of the pattern is the lowest bit, the reverse of the printed order.
      std::string pattern = bitsOf(get(vpiBinStrVal).value.str, 1, width);
      SCOPED_TRACE("stored format " + std::to_string(s.format) + ", width " + std::to_string(width));
      EXPECT_EQ(std::strlen(get(vpiBinStrVal).value.str), static_cast<std::size_t>(width));
      EXPECT_EQ(bitsOf(get(vpiOctStrVal).value.str, 3, width), pattern);
      EXPECT_EQ(bitsOf(get(vpiHexStrVal).value.str, 4, width), pattern);
      VpiVecVal* vector = get(vpiVectorVal).value.vector;
      std::string vectorBits;
      for (int bit = 0; bit < width; ++bit) {
        // A stored number has no x or z bits, so each bval bit must be 0.
        EXPECT_EQ((vector[bit / 32].bval >> (bit % 32)) & 1u, 0u);
        vectorBits += (vector[bit / 32].aval >> (bit % 32)) & 1u ? '1' : '0';
      }
      EXPECT_EQ(vectorBits, pattern);
      // At a multiple of 32 there are no spare bits, and the index width / 32 would lie past the
      // last word. At width 70 it picks word 2, whose bits from 6 up must be clear.
      if (width % 32 != 0) {
        EXPECT_EQ(vector[width / 32].aval >> (width % 32), 0u) << "nothing above the width";
      }
      // Decimal reads the same pattern as a signed number.
      long long reading = 0;
      // The low 32 bits are enough for the number, because the loop further down checks that the
      // bits above them repeat the sign.
      int low = std::min(width, 32);
      for (int bit = low - 1; bit >= 0; --bit) reading = reading * 2 + (pattern[bit] == '1');
      // Takes off the weight of the sign bit: at width 4 the pattern 1011 is 11, and 11 - 16 is
      // -5. At width 3 it is 011, so the reading stays 3. The shift needs a long long, since low
      // can be 32.
      if (pattern[low - 1] == '1') reading -= 1ll << low;
      for (int bit = low; bit < width; ++bit) EXPECT_EQ(pattern[bit], pattern[low - 1]) << "the sign, bit " << bit;
      // A decimal text answers itself in its own format, whatever the width.
      if (s.format != vpiDecStrVal || width >= 4) {
        EXPECT_EQ(std::string(get(vpiDecStrVal).value.str), std::to_string(reading));
      }
    }
  }
}
