// The display of simulation values: every format code over every
// representation, field widths, the minimal form and the time factor.

#include <cstring>

#include "tests/unit/writer_fixture.h"

namespace {

using ValueDisplayTest = TreeSimTest;

// Bits written from the most significant one: "0000x101".
std::vector<unsigned char> bitsOf(const char* text) {
  // The scan runs from the end of the text to its start, so element 0 is the least significant
  // bit: "0000x101" gives 1, 0, 1, x, 0, 0, 0, 0. A character other than 1, x or z counts as 0.
  std::vector<unsigned char> bits;
  for (const char* p = text + std::strlen(text); p-- > text;)
    bits.push_back(*p == '1' ? LOGIC_1 : *p == 'x' ? LOGIC_X : *p == 'z' ? LOGIC_Z : LOGIC_0);
  return bits;
}

std::vector<unsigned char> wordOf(uint32_t v) {
  std::vector<unsigned char> bytes(4);
  std::memcpy(bytes.data(), &v, 4);
  return bytes;
}

std::vector<unsigned char> packedOf(uint32_t value, uint32_t unknown) {
  // Two words lie side by side, the values first and the unknown mask after them. A set mask bit
  // turns value 0 into x and value 1 into z, so 0101 with mask 0110 reads as "0zx1".
  std::vector<unsigned char> bytes(8);
  std::memcpy(bytes.data(), &value, 4);
  std::memcpy(bytes.data() + 4, &unknown, 4);
  return bytes;
}

std::vector<unsigned char> realOf(double v) {
  std::vector<unsigned char> bytes(8);
  std::memcpy(bytes.data(), &v, 8);
  return bytes;
}

std::string display(const std::vector<unsigned char>& value, int format, VValueType type, int width, int minimal,
                    VDesignObject* scope = nullptr) {
  // The stream is new for each call, so no text or stream state passes from one case to the next.
  std::ostringstream os;
  printValue(os, value.data(), format, type, width, minimal, scope);
  return os.str();
}

}  // namespace

TEST_F(ValueDisplayTest, Formats) {
  const std::vector<unsigned char> eight5 = bitsOf("00000101");
  // Padding follows the width: 8 bits can reach 255, so decimal 5 stands in three columns, and a
  // minimal 1 drops the blanks. A hex digit made wholly of x or z is lower case, while a mixed one
  // is upper case, X if it holds an x and Z otherwise: "1xzz0101" gives "X5". The minimal binary
  // form cuts equal leading digits but keeps one x or z, and one 0 in front of an x: "0000x101"
  // becomes "0x101".
  struct {
    std::vector<unsigned char> value;
    // The codes 7 and -1 match no format and must give an empty text.
    int format;
    // VALUE_NONE and VALUE_EVENT give an empty text even though the buffer is filled.
    VValueType type;
    // Counted in bits, and it may exceed the storage: the word -1 shown in 40 bits is
    // sign-extended to ten hex digits f. Width 0 gives an empty text.
    int width;
    int minimal;
    const char* text;
  } cases[] = {
      {eight5, VALUE_FORMAT_DECIMAL, VALUE_BYTES, 8, 0, "  5"},
      {eight5, VALUE_FORMAT_DECIMAL, VALUE_BYTES, 8, 1, "5"},
      {eight5, VALUE_FORMAT_HEX, VALUE_BYTES, 8, 0, "05"},
      {eight5, VALUE_FORMAT_HEX, VALUE_BYTES, 8, 1, "5"},
      {eight5, VALUE_FORMAT_OCTAL, VALUE_BYTES, 8, 0, "005"},
      {eight5, VALUE_FORMAT_BINARY, VALUE_BYTES, 8, 0, "00000101"},
      {eight5, VALUE_FORMAT_BINARY, VALUE_BYTES, 8, 1, "101"},
      {bitsOf("xxxx"), VALUE_FORMAT_HEX, VALUE_BYTES, 4, 0, "x"},
      {bitsOf("x1zz"), VALUE_FORMAT_HEX, VALUE_BYTES, 4, 0, "X"},
      {bitsOf("z0zz"), VALUE_FORMAT_HEX, VALUE_BYTES, 4, 0, "Z"},
      {bitsOf("zzzz"), VALUE_FORMAT_HEX, VALUE_BYTES, 4, 0, "z"},
      {bitsOf("1xzz0101"), VALUE_FORMAT_HEX, VALUE_BYTES, 8, 0, "X5"},
      {bitsOf("10101"), VALUE_FORMAT_HEX, VALUE_BYTES, 5, 0, "15"},
      {bitsOf("0000x101"), VALUE_FORMAT_BINARY, VALUE_BYTES, 8, 1, "0x101"},
      {bitsOf("00001101"), VALUE_FORMAT_BINARY, VALUE_BYTES, 8, 1, "1101"},
      {bitsOf("xxxx0101"), VALUE_FORMAT_BINARY, VALUE_BYTES, 8, 1, "x0101"},
      {bitsOf("zzz1"), VALUE_FORMAT_BINARY, VALUE_BYTES, 4, 1, "z1"},
      {bitsOf("0000"), VALUE_FORMAT_DECIMAL, VALUE_BYTES, 4, 1, "0"},
      {bitsOf("0000"), VALUE_FORMAT_DECIMAL, VALUE_BYTES, 4, 0, " 0"},
      {bitsOf("0x01"), VALUE_FORMAT_DECIMAL, VALUE_BYTES, 4, 0, " X"},
      {bitsOf("0z01"), VALUE_FORMAT_DECIMAL, VALUE_BYTES, 4, 0, " Z"},
      {bitsOf("xxzz"), VALUE_FORMAT_DECIMAL, VALUE_BYTES, 4, 0, " x"},
      {bitsOf("zzzz"), VALUE_FORMAT_DECIMAL, VALUE_BYTES, 4, 0, " z"},
      {bitsOf("zzzz"), VALUE_FORMAT_DECIMAL, VALUE_BYTES, 4, 1, "z"},
      {std::vector<unsigned char>(64, LOGIC_1), VALUE_FORMAT_DECIMAL, VALUE_BYTES, 64, 0, "18446744073709551615"},
      {std::vector<unsigned char>(100, LOGIC_1), VALUE_FORMAT_DECIMAL, VALUE_BYTES, 100, 0,
       "1267650600228229401496703205375"},
      {bitsOf("0100000101000010"), VALUE_FORMAT_STRING, VALUE_BYTES, 16, 0, "AB"},
      {bitsOf("100000101000010"), VALUE_FORMAT_STRING, VALUE_BYTES, 15, 0, "AB"},
      {bitsOf("0000000001000010"), VALUE_FORMAT_STRING, VALUE_BYTES, 16, 0, "B"},
      {bitsOf("01x0000101000010"), VALUE_FORMAT_STRING, VALUE_BYTES, 16, 0, "B"},
      {bitsOf("00000000"), VALUE_FORMAT_STRING, VALUE_BYTES, 8, 0, ""},
      {bitsOf("11111011"), VALUE_FORMAT_REAL, VALUE_BYTES, 8, 0, "                 251"},
      {std::vector<unsigned char>(32, LOGIC_1), VALUE_FORMAT_REAL, VALUE_BYTES, 32, 1, "-1"},
      {bitsOf("1x"), VALUE_FORMAT_REAL, VALUE_BYTES, 2, 1, "0"},
      {wordOf(static_cast<uint32_t>(-42)), VALUE_FORMAT_DECIMAL, VALUE_WORD, 32, 0, "        -42"},
      {wordOf(7), VALUE_FORMAT_DECIMAL, VALUE_WORD, 32, 1, "7"},
      {wordOf(0xAB), VALUE_FORMAT_HEX, VALUE_WORD, 8, 0, "ab"},
      {wordOf(static_cast<uint32_t>(-1)), VALUE_FORMAT_HEX, VALUE_WORD, 40, 0, "ffffffffff"},
      {wordOf(0x41), VALUE_FORMAT_STRING, VALUE_WORD, 8, 0, "A"},
      {packedOf(0b0101, 0b0110), VALUE_FORMAT_BINARY, VALUE_PACKED, 4, 0, "0zx1"},
      {packedOf(0x3, 0), VALUE_FORMAT_DECIMAL, VALUE_PACKED, 40, 0, "            3"},
      {{LOGIC_Z}, VALUE_FORMAT_BINARY, VALUE_BIT, 1, 0, "z"},
      {{LOGIC_1}, VALUE_FORMAT_DECIMAL, VALUE_BIT, 8, 0, "1"},
      {realOf(2.5), VALUE_FORMAT_REAL, VALUE_REAL, 64, 0, "                 2.5"},
      {realOf(1.0 / 3), VALUE_FORMAT_DECIMAL, VALUE_REAL, 64, 1, "0.333333"},
      {realOf(2.5), VALUE_FORMAT_HEX, VALUE_NONE, 64, 0, ""},
      {realOf(2.5), VALUE_FORMAT_HEX, VALUE_EVENT, 1, 0, ""},
      {eight5, 7, VALUE_BYTES, 8, 0, ""},
      {eight5, -1, VALUE_BYTES, 8, 0, ""},
      {eight5, VALUE_FORMAT_HEX, VALUE_BYTES, 0, 0, ""},
  };
  // The rows share one assertion, so the streamed format, type and width are what tells a failing
  // row from the others.
  for (const auto& c : cases)
    EXPECT_EQ(display(c.value, c.format, c.type, c.width, c.minimal), c.text)
        << "format " << c.format << " type " << c.type << " width " << c.width;
}

TEST_F(ValueDisplayTest, DecimalFieldWidths) {
  const struct {
    int width;
    // The field is a minimum, not a limit. Four bits reach 15 and take two columns; at 100 bits
    // the field is 30, yet all ones print 31 digits in the Formats test.
    int field;
  } cases[] = {{1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {9, 3}, {10, 4}, {13, 4}, {30, 10}, {33, 10}, {64, 20},
               {65, 20}, {100, 30}};
  for (const auto& c : cases) {
    // Zero has a single digit, so the length of the padded text is the field width itself.
    std::vector<unsigned char> zero(static_cast<std::size_t>(c.width), LOGIC_0);
    EXPECT_EQ(display(zero, VALUE_FORMAT_DECIMAL, VALUE_BYTES, c.width, 0), std::string(c.field - 1, ' ') + "0")
        << c.width;
  }
}

TEST_F(ValueDisplayTest, TimesTakeTheFactorOfTheScope) {
  TestItem unit(KIND_MODULE, "m");
  // Time codes are negative powers of ten in seconds: unit 9 is 1 ns and precision 12 is 1 ps. The
  // factor is therefore 10^(12-9) = 1000, and 5 becomes 5000.
  unit.timeUnit = 9;
  finestPrecisionQuery = [] { return 12; };
  const std::vector<unsigned char> five = bitsOf("00000000000000000000000000000101");
  EXPECT_EQ(display(five, VALUE_FORMAT_TIME, VALUE_BYTES, 32, 0, &unit), "                5000");
  // The minimal form trims the product, not the value before it.
  EXPECT_EQ(display(five, VALUE_FORMAT_TIME, VALUE_BYTES, 32, 1, &unit), "5000");
  EXPECT_EQ(display(wordOf(7), VALUE_FORMAT_TIME, VALUE_WORD, 64, 1, &unit), "7000");
  // One unknown bit makes the whole time unknown: a single x stands at the right of the 20 columns
  // and no factor is applied.
  EXPECT_EQ(display(bitsOf("0x1"), VALUE_FORMAT_TIME, VALUE_BYTES, 3, 0, &unit), "                   x");
  // The factor comes before any rounding to a whole number. Rounding 2.5 first would give 2000 or
  // 3000 instead of 2500.
  EXPECT_EQ(display(realOf(2.5), VALUE_FORMAT_TIME, VALUE_REAL, 64, 0, &unit), "                2500");
  EXPECT_EQ(display(realOf(2.5), VALUE_FORMAT_TIME, VALUE_REAL, 64, 1, &unit), "2500");

  // A module without a timescale directive (unit -1) under a precision of
  // 15 fs: 10^16 in 64 bits, no table read past its end.
  unit.timeUnit = -1;
  // Unit -1 counts as 10 s, so the exponent is 15 - (-1) = 16. The product 10^16 still fits in 64
  // bits.
  finestPrecisionQuery = [] { return 15; };
  EXPECT_EQ(display(std::vector<unsigned char>(64, LOGIC_0), VALUE_FORMAT_TIME, VALUE_BYTES, 64, 1, &unit), "0");
  std::vector<unsigned char> one(64, LOGIC_0);
  // Element 0 is the lowest bit, so the value is 1 and the printed text is the factor itself.
  one[0] = LOGIC_1;
  EXPECT_EQ(display(one, VALUE_FORMAT_TIME, VALUE_BYTES, 64, 1, &unit), "10000000000000000");
  // A unit finer than the precision gives the factor 1.
  unit.timeUnit = 15;
  // The exponent would be 9 - 15 = -6 here. It must not turn into a division, which would make the
  // value 0.
  finestPrecisionQuery = [] { return 9; };
  EXPECT_EQ(display(one, VALUE_FORMAT_TIME, VALUE_BYTES, 64, 1, &unit), "1");
  // Without a scope the value is taken as it is.
  EXPECT_EQ(display(one, VALUE_FORMAT_TIME, VALUE_BYTES, 64, 1), "1");
}

TEST_F(ValueDisplayTest, TheSimulationReachesItThroughItsRoutine) {
  // Nothing in this test sets the pointer, so it must already hold printValue when the body
  // starts.
  EXPECT_EQ(printValueRoutine, &printValue);
  std::ostringstream os;
  const std::vector<unsigned char> value = bitsOf("1010");
  printValueRoutine(os, value.data(), VALUE_FORMAT_HEX, VALUE_BYTES, 4, 0, nullptr);
  EXPECT_EQ(os.str(), "a");
}
