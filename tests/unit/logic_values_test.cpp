// The logic tables against the rules they come from, and the bit-vector
// operations: integers, digit texts, comparisons and ripple arithmetic.

#include "tree/logic_values.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/unit/value_fixture.h"

namespace {

// The checks below use ordering as well as equality: X is 2 and Z is 3, so b >= X means "x or z"
// and a code doubles as a row or column number.
const unsigned char X = LOGIC_X, Z = LOGIC_Z;

// The two known codes are 0 and 1, and both unknown ones lie above them.
bool known(unsigned v) { return v < 2; }

// Finds a table by a linear search on its name, so the tests don't depend on the order of
// logicTableList.
const unsigned char* table(const std::string& name) {
  for (int i = 0; i < logicTableCount; ++i)
    if (name == logicTableList[i].name) return logicTableList[i].entries;
  // ADD_FAILURE records the failure but lets the test go on, so something indexable still has to
  // be returned.
  ADD_FAILURE() << "no table " << name;
  // 64 entries match the largest table size, so an index that suits a real table stays in bounds
  // here too.
  static const unsigned char none[64] = {};
  return none;
}

// The rows of a 4x4 table as text, row 0 first: "0000 01xx ...".
std::string rows(const unsigned char* t) {
  // The first operand picks the row and the second the column, each in the order 0 1 x z. The
  // entry for a=1, b=2 is t[6], the third digit of the second group.
  std::string text;
  for (int a = 0; a < 4; ++a) {
    if (a) text += ' ';
    for (int b = 0; b < 4; ++b) text += digitOf(t[a * 4 + b]);
  }
  return text;
}

}  // namespace

TEST(LogicTables, SizesAndCodes) {
  // A repeated name would overwrite its earlier entry here, which the sums further down bring to
  // light.
  std::map<std::string, std::size_t> sizes;
  for (int i = 0; i < logicTableCount; ++i) {
    const VLogicTableEntry& t = logicTableList[i];
    sizes[t.name] = t.count;
    for (std::size_t k = 0; k < t.count; ++k) EXPECT_LE(t.entries[k], LOGIC_Z) << t.name << "[" << k << "]";
  }
  EXPECT_EQ(logicTableCount, 35);
  // A name missing from the list makes operator[] insert a size of 0, so the comparison with 4
  // fails instead of passing unnoticed.
  for (const char* n : {"notTable", "bufTable"}) EXPECT_EQ(sizes[n], 4u) << n;
  for (const char* n : {"cmosTable", "equalityChain", "caseEqualityChain", "wildcardXChain", "wildcardXZChain",
                        "sumTable", "carryTable", "borrowTable"})
    EXPECT_EQ(sizes[n], 64u) << n;
  // The 16-entry tables are counted, not named. 2 + 8 + 25 gives the 35 of logicTableCount, so two
  // tables sharing a name would leave one of these counts short.
  int sixteen = 0;
  for (const auto& s : sizes) sixteen += s.second == 16;
  EXPECT_EQ(sixteen, 25);
}

// The truth tables as listed, and the relations between them.
TEST(LogicTables, TruthTables) {
  // For the gates with a control input the row is the data and the column the control: bufif0Table
  // starts "0zxx", so data 0 passes at control 0 and gives z at control 1. In bitDivTable and
  // bitModTable the first column is x throughout, because a divisor bit of 0 has no result.
  struct {
    const char* name;
    const char* rows;
  } cases[] = {
      {"andTable", "0000 01xx 0xxx 0xxx"},
      {"orTable", "01xx 1111 x1xx x1xx"},
      {"xorTable", "01xx 10xx xxxx xxxx"},
      {"ltTable", "01xx 00xx xxxx xxxx"},
      {"leTable", "11xx 01xx xxxx xxxx"},
      {"gtTable", "00xx 10xx xxxx xxxx"},
      {"geTable", "10xx 11xx xxxx xxxx"},
      {"bitDivTable", "x0xx x1xx xxxx xxxx"},
      {"bitModTable", "x0xx x0xx xxxx xxxx"},
      {"bufif0Table", "0zxx 1zxx xzxx xzxx"},
      {"bufif1Table", "z0xx z1xx zxxx zxxx"},
      {"notif0Table", "1zxx 0zxx xzxx xzxx"},
      {"notif1Table", "z1xx z0xx zxxx zxxx"},
      {"pmosTable", "0zxx 1zxx xzxx zzzz"},
      {"nmosTable", "z0xx z1xx zxxx zzzz"},
      {"wireTable", "0xx0 x1x1 xxxx 01xz"},
      {"wandTable", "0000 01x1 0xxx 01xz"},
      {"worTable", "01x0 1111 x1xx 01xz"},
      // Under an unknown condition only known equal bits pass.
      {"mergeTable", "0xxx x1xx xxxx xxxx"},
  };
  for (const auto& c : cases) EXPECT_EQ(rows(table(c.name)), c.rows) << c.name;

  const unsigned char* nt = table("notTable");
  // textOf puts the highest index first, so "xx01" means entry 0 is 1, entry 1 is 0, and both x
  // and z invert to x.
  EXPECT_EQ(textOf(std::vector<unsigned char>(nt, nt + 4)), "xx01");  // Z X 1 0 from the top
  const unsigned char* bt = table("bufTable");
  EXPECT_EQ(textOf(std::vector<unsigned char>(bt, bt + 4)), "xx10");
  // These tables are derived from the ones listed above, entry by entry, so a slip in either of
  // the two shows up with its index.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(table("nandTable")[i], nt[table("andTable")[i]]) << i;
    EXPECT_EQ(table("norTable")[i], nt[table("orTable")[i]]) << i;
    EXPECT_EQ(table("xnorTable")[i], nt[table("xorTable")[i]]) << i;
    // A single bit added or subtracted without its carry or borrow is an exclusive or: 1 + 1 is
    // binary 10, whose low bit is 0. The product of two bits is their and.
    EXPECT_EQ(table("bitAddTable")[i], table("xorTable")[i]) << i;
    EXPECT_EQ(table("bitSubTable")[i], table("xorTable")[i]) << i;
    EXPECT_EQ(table("bitMulTable")[i], table("andTable")[i]) << i;
    // Swapping the operands must not change a symmetric table. For i = 6, a is 1 and b is 2, so
    // entry 6 has to equal entry 9.
    const int a = i / 4, b = i % 4, swapped = b * 4 + a;
    for (const char* n : {"andTable", "orTable", "xorTable", "mergeTable", "wireTable", "wandTable", "worTable"})
      EXPECT_EQ(table(n)[i], table(n)[swapped]) << n << " " << i;
  }
}

// The expected value is worked out from two switches in parallel: the n switch conducts at gate 1,
// the p switch at gate 0. The index is data * 16 + n gate * 4 + p gate.
TEST(LogicTables, CmosFollowsItsSwitches) {
  const unsigned char* t = table("cmosTable");
  for (unsigned d = 0; d < 4; ++d)
    for (unsigned n = 0; n < 4; ++n)
      for (unsigned p = 0; p < 4; ++p) {
        unsigned char expected;
        // The order of the branches matters. A z input stays z whatever the gates do, and an x
        // input is cut off only when both switches are surely off. For known data one switch that
        // is surely on is enough, even if the other gate is unknown. Data 1 with n = 0 and p = 1
        // is entry 17 and gives z; data 1 with n = x and p = 1 may or may not pass, so it gives x.
        if (d == Z)
          expected = Z;
        else if (d == X)
          expected = n == 0 && p == 1 ? Z : X;
        else if (n == 1 || ((n == X || n == Z) && p == 0) || (n == 0 && p == 0))
          expected = static_cast<unsigned char>(d);
        else if (n == 0 && p == 1)
          expected = Z;
        else
          expected = X;
        EXPECT_EQ(t[d * 16 + n * 4 + p], expected) << d << n << p;
      }
}

TEST(LogicTables, ChainsAndRipples) {
  for (unsigned s = 0; s < 4; ++s)
    for (unsigned a = 0; a < 4; ++a)
      for (unsigned b = 0; b < 4; ++b) {
        // In the chain tables the top index is the result so far (0 different, 1 equal, above that
        // unknown), followed by the next bit of each operand.
        const unsigned k = s * 16 + a * 4 + b;
        const bool any = s >= 2;
        // An unknown operand bit gives x even when the result so far is already 0, so an earlier
        // mismatch does not hide a later unknown. With s = 0 and a = x the entry is x, with s = 0
        // and a = b = 1 it is 0.
        const unsigned char eq = any || !known(a) || !known(b) ? X : s == 1 && a == b;
        EXPECT_EQ(table("equalityChain")[k], eq) << k;
        // Case equality compares the codes themselves, so x against x keeps the result at 1.
        EXPECT_EQ(table("caseEqualityChain")[k], any ? X : s == 1 && a == b) << k;
        // Only the second operand holds wildcards: s = 1, a = 0, b = x stays 1, while a = x, b = 0
        // drops to 0.
        EXPECT_EQ(table("wildcardXChain")[k], any ? X : s == 1 && (a == b || b == X)) << k;
        EXPECT_EQ(table("wildcardXZChain")[k], any ? X : s == 1 && (a == b || b >= X)) << k;
        // The same index is read again as two operand bits and an incoming carry or borrow. One
        // unknown among the three makes the result x, even for 1 + 1 + x, where the carry would be
        // 1 either way.
        const unsigned c = b, y = a, x = s;  // index x*16 + y*4 + c
        const bool allKnown = known(x) && known(y) && known(c);
        EXPECT_EQ(table("sumTable")[k], allKnown ? (x + y + c) & 1u : X) << k;
        EXPECT_EQ(table("carryTable")[k], allKnown ? (x + y + c) >= 2 : X) << k;
        // The casts to int are needed because an unsigned difference wraps round and is never
        // below 0. 0 - 1 - 0 is -1, so a borrow goes out.
        EXPECT_EQ(table("borrowTable")[k],
                  allKnown ? static_cast<int>(x) - static_cast<int>(y) - static_cast<int>(c) < 0 : X)
            << k;
      }
}

TEST(LogicValues, IntegersAndVectors) {
  // Widths beyond 32 repeat the sign bit, and widths below it keep the low bits: 5 is 101, which
  // leaves 01 at width 2.
  struct {
    int32_t value;
    int width;
    const char* bits;
  } cases[] = {
      {-1, 40, "1111111111111111111111111111111111111111"},
      {5, 2, "01"},
      {5, 3, "101"},
      {0x7fffffff, 33, "001111111111111111111111111111111"},
      {INT32_MIN, 33, "110000000000000000000000000000000"},
  };
  for (const auto& c : cases) {
    // The extra last byte holds 9, which is no logic code, so a write past the width cannot be
    // mistaken for a result.
    std::vector<unsigned char> out(static_cast<std::size_t>(c.width) + 1, 9);
    intToBitVector(out.data(), c.value, c.width);
    EXPECT_EQ(textOf(out.data(), c.width), c.bits) << c.value;
    EXPECT_EQ(out[static_cast<std::size_t>(c.width)], 9) << "wrote past the width";
  }
  unsigned char untouched = 7;
  // Width 0 must write nothing at all, not even the lowest bit of the value.
  intToBitVector(&untouched, 1, 0);
  EXPECT_EQ(untouched, 7);

  // An x or z in these vectors turns the whole integer into 0, not just its own bit: "1z10" gives
  // 0. Bit 31 acts as the sign.
  struct {
    const char* bits;
    int32_t value;
  } back[] = {
      {"1010", 10},
      {"1z10", 0},
      {"x", 0},
      {"10000000000000000000000000000000", INT32_MIN},
      {"1111111100000000000000000000000000000101", 5},  // only the low 32 bits
      {"", 0},
  };
  for (const auto& c : back) {
    std::vector<unsigned char> bits = bitsOf(c.bits);
    // For the empty text the vector has no elements and data() may be null, so a length of 0 must
    // not lead to a read.
    EXPECT_EQ(bitVectorToInt(bits.data(), static_cast<int>(bits.size())), c.value) << c.bits;
    EXPECT_EQ(bitVectorHasUnknown(bits.data(), static_cast<int>(bits.size())),
              std::string(c.bits).find_first_of("xz") != std::string::npos)
        << c.bits;
  }
  uint32_t pair[2] = {5, 0};
  // The first word holds the value bits and the second marks the unknown ones. Width 6 clears the
  // old 5 and sets the low six marks, 2^6 - 1 = 0x3f.
  setPackedUnknown(pair, 6);
  EXPECT_EQ(pair[0], 0u);
  EXPECT_EQ(pair[1], 0x3fu);
  // The full width is a case of its own: shifting a 32-bit word by 32 is undefined in C++, so the
  // mask cannot come from a plain 1 << width.
  setPackedUnknown(pair, 32);
  EXPECT_EQ(pair[1], 0xffffffffu);
}

TEST(LogicValues, DigitTexts) {
  // When the text is shorter than the width, a leading x or z is repeated upwards and any other
  // digit is padded with 0: "x1" gives xxx1 but "1x" gives 001x. A longer text keeps its low bits,
  // so decimal 300 at width 8 becomes 300 - 256 = 44. Underscores are skipped and ? reads as z.
  // With base letter s the digits count as 0, while a leading x under t still fills the width.
  struct {
    const char* digits;
    char base;
    int width;
    const char* bits;
  } cases[] = {
      {"1x", 'b', 4, "001x"},
      {"x1", 'b', 4, "xxx1"},
      {"?1", 'b', 4, "zzz1"},
      {"z1", 'b', 8, "zzzzzzz1"},
      {"??", 'h', 8, "zzzzzzzz"},
      {"FF", 'h', 4, "1111"},
      {"FF", 'h', 12, "000011111111"},
      {"1_0_1", 'b', 5, "00101"},
      {"7x", 'o', 6, "111xxx"},
      {"a5", 'h', 8, "10100101"},
      {"A5", 'H', 8, "10100101"},
      {"101", 's', 4, "0000"},
      {"x01", 't', 3, "xxx"},
      {"z", 'v', 2, "zz"},
      {"10", 'D', 4, "0000"},
      // Decimal digits convert exactly at every width.
      {"4294967295", 'd', 40, "0000000011111111111111111111111111111111"},
      {"4294967296", 'd', 40, "0000000100000000000000000000000000000000"},
      {"1_000", 'd', 12, "001111101000"},
      {"300", 'd', 8, "00101100"},
      {"x", 'd', 6, "xxxxxx"},
      {"z", 'd', 6, "zzzzzz"},
      {"?", 'd', 3, "zzz"},
      {"", 'b', 3, "000"},
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> out(static_cast<std::size_t>(c.width) + 1, 9);
    basedTextToLogicBytes(out.data(), c.digits, c.base, c.width);
    EXPECT_EQ(textOf(out.data(), c.width), c.bits) << c.digits << " " << c.base;
    EXPECT_EQ(out[static_cast<std::size_t>(c.width)], 9) << c.digits;
  }

  // 2^100 in decimal, 128 bits wide.
  std::vector<unsigned char> wide(128);
  // The value needs 101 bits, so a conversion that passes through a 64-bit integer would fail
  // here.
  basedTextToLogicBytes(wide.data(), "1267650600228229401496703205376", 'd', 128);
  EXPECT_EQ(textOf(wide), powerPlus(100, 0, 128));
  // The buffer still holds the previous number, so this also shows that each of the 128 bits is
  // written, zeros included.
  basedTextToLogicBytes(wide.data(), "340282366920938463463374607431768211457", 'd', 128);  // 2^128 + 1 wraps
  EXPECT_EQ(textOf(wide), binary(1, 128));

  // The pair is left uninitialised on purpose of the check: a 4-bit text must also set the 28 bits
  // above it, in both words.
  uint32_t pair[2];
  setValueFromBasedText(pair, "1z0x", 'b', 4);
  EXPECT_EQ(textOfPacked(pair, 32), "00000000000000000000000000001z0x");
  setValueFromBasedText(pair, "FFFFFFFFF", 'h', 40);  // at most 32 bits
  EXPECT_EQ(pair[0], 0xffffffffu);
  EXPECT_EQ(pair[1], 0u);
}

TEST(LogicValues, Comparisons) {
  // The three results are exact equality, equality with x in b as a wildcard, and equality with x
  // or z in b as wildcards. "1001" against "10z1" matches only under the last.
  struct {
    const char* a;
    const char* b;
    int caseEqual, matchX, matchXZ;
  } cases[] = {
      {"x", "x", 1, 1, 1},       {"z", "z", 1, 1, 1},       {"x", "z", 0, 0, 1},       {"1", "x", 0, 1, 1},
      {"10z1", "10z1", 1, 1, 1}, {"1001", "10x1", 0, 1, 1}, {"1001", "10z1", 0, 0, 1}, {"0", "1", 0, 0, 0},
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> a = bitsOf(c.a), b = bitsOf(c.b);
    const int w = static_cast<int>(a.size());
    EXPECT_EQ(compareBitVectors(a.data(), b.data(), w), c.caseEqual) << c.a << " " << c.b;
    EXPECT_EQ(compareLogicStringsA(a.data(), b.data(), w), c.matchX) << c.a << " " << c.b;
    EXPECT_EQ(compareLogicStringsB(a.data(), b.data(), w), c.matchXZ) << c.a << " " << c.b;
  }
  // With no bits to compare the answer is equal, and the null pointers must not be read.
  EXPECT_EQ(compareBitVectors(nullptr, nullptr, 0), 1);

  struct {
    const char* a;
    const char* b;
    unsigned char ordered;  // with codes less 0, equal 1, greater Z
  } order[] = {
      {"0100", "0011", Z},
      {"0011", "0100", 0},
      {"0101", "0101", 1},
      {"0x00", "0100", X},
      {"0000", "000z", X},
      // The first difference from the top decides before a lower unknown bit.
      {"1x00", "0000", Z},
  };
  for (const auto& c : order) {
    std::vector<unsigned char> a = bitsOf(c.a), b = bitsOf(c.b);
    // The last three arguments are the codes to return for less, equal and greater. None of them
    // is X, so an undecided comparison, which returns X, can be told apart.
    EXPECT_EQ(compareBitVectorsOrdered(a.data(), b.data(), 4, 0, 1, Z), c.ordered) << c.a << " " << c.b;
  }
}

TEST(LogicValues, RippleArithmetic) {
  // An unknown bit spoils its own position and those above it, not those below: in 0x01 + 0001 the
  // low bits give 10 with a carry from bit 0, then x enters at bit 2 and reaches the carry out.
  // 0001 - 0010 wraps to 1111 with a borrow.
  struct {
    const char* a;
    const char* b;
    const char* sum;
    char carry;
    const char* difference;
    char borrow;
  } cases[] = {
      {"0111", "0001", "1000", '0', "0110", '0'}, {"1111", "0001", "0000", '1', "1110", '0'},
      {"0001", "0010", "0011", '0', "1111", '1'}, {"0x01", "0001", "xx10", 'x', "xx00", 'x'},
      {"0000", "0000", "0000", '0', "0000", '0'},
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> a = bitsOf(c.a), b = bitsOf(c.b), out(4);
    EXPECT_EQ(digitOf(addBitVectors(out.data(), a.data(), b.data(), 4)), c.carry) << c.a << "+" << c.b;
    EXPECT_EQ(textOf(out), c.sum) << c.a << "+" << c.b;
    EXPECT_EQ(digitOf(subtractBitVectors(out.data(), a.data(), b.data(), 4)), c.borrow) << c.a << "-" << c.b;
    EXPECT_EQ(textOf(out), c.difference) << c.a << "-" << c.b;
    // The in-place forms overwrite their left operand, so each one starts from a fresh copy of a.
    std::vector<unsigned char> inPlace = a;
    addBitVectorInPlace(inPlace.data(), b.data(), 4);
    EXPECT_EQ(textOf(inPlace), c.sum);
    inPlace = a;
    subtractBitVectorInPlace(inPlace.data(), b.data(), 4);
    EXPECT_EQ(textOf(inPlace), c.difference);
  }
  // The 9 lies behind the two elements to be filled and must survive.
  double d[3] = {0, 0, 9};
  fillDoubles(d, 2.5, 2);
  EXPECT_EQ(d[0], 2.5);
  EXPECT_EQ(d[1], 2.5);
  EXPECT_EQ(d[2], 9);
}
