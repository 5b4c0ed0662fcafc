// The vector value: its two planes read and written bit by bit, the gates
// over 0, 1, X and Z (bit by bit and as whole vectors), comparisons under
// the width's mask, arithmetic, shifts, and the report lines of what it
// does not support.
#include <climits>
#include <memory>
#include <string>

#include "tests/lumbra/logic_value_cases.h"

using namespace logic_cases;

namespace {

// SetInt also sets the width to 32, so a test that needs another width must call SetWidth
// afterwards.
ParValue intVector(unsigned bits) {
  ParValue value;
  value.SetInt(bits);
  return value;
}

// The gate over single-bit vectors.
std::string bitGrid(Gate gate) {
  // The text has one group per left operand and one letter per right operand, both in the order 0,
  // 1, X, Z. An AND would read "0000 01xx 0xxx 0xxx".
  std::string out;
  for (int a = 0; a < 4; ++a) {
    if (a) out += ' ';
    for (int b = 0; b < 4; ++b) {
      ParValue result;
      gate(result, vectorOf(std::string(1, kLetters[a]).c_str()), vectorOf(std::string(1, kLetters[b]).c_str()));
      // A new vector is 32 wide, so a width of 1 shows that the gate took it from its operands.
      EXPECT_EQ(result.GetWidth(), 1);
      out += lower(printed(result));
    }
  }
  return out;
}

// The same gate over all sixteen pairs at once, in one 16-bit vector.
std::string vectorGrid(Gate gate) {
  // The left vector holds each value for four places while the right one runs through all four, so
  // every pair occurs once. Cutting the result into fours gives the same layout as bitGrid, and
  // one expected text serves both.
  ParValue result;
  gate(result, vectorOf("00001111xxxxzzzz"), vectorOf("01xz01xz01xz01xz"));
  std::string bits = lower(printed(result));
  return bits.substr(0, 4) + " " + bits.substr(4, 4) + " " + bits.substr(8, 4) + " " + bits.substr(12, 4);
}

}  // namespace

TEST(ParValue, NewAndSetInt) {
  ParValue value;
  EXPECT_EQ(value.Kind(), 1);
  EXPECT_EQ(value.GetWidth(), 32);
  EXPECT_EQ(printed(value), std::string(32, 'X'));
  EXPECT_TRUE(value.IsAllX());
  EXPECT_FALSE(value.IsBinary());
  value.SetInt(5);
  EXPECT_EQ(printed(value), std::string(29, '0') + "101");
  EXPECT_TRUE(value.IsBinary());
  EXPECT_EQ(value.GetInt(), 5);
  // For a known bit exactly one plane is set: 5 gives 5 in the one plane and ~5 in the zero plane.
  EXPECT_EQ(value._getv1(), 5u);
  EXPECT_EQ(value._getv0(), ~5u);
  EXPECT_EQ(value._getv(), 0u);
  EXPECT_EQ(value._getValInt(), 0);
  // Code 3 is X and bit 0 is the rightmost, so 101 becomes 10X and the value stops being binary.
  value.SetVal4(3, 0);
  EXPECT_FALSE(value.IsBinary());
  EXPECT_EQ(printed(value), std::string(29, '0') + "10X");
  // The narrow width is set first to show that SetInt puts it back to 32.
  value.SetWidth(3);
  value.SetInt(0xffffffffu);
  EXPECT_EQ(value.GetWidth(), 32);
  EXPECT_EQ(value.GetInt(), -1);
}

// Print shows the bits below the width; bits beyond the 32 read as X.
TEST(ParValue, PrintByWidth) {
  struct Case {
    int width;
    const char* expected;
  } cases[] = {
      {0, ""}, {-4, ""}, {1, "1"}, {4, "z001"}, {32, "0000000000000000000000000000z001"},
      {34, "xx0000000000000000000000000000z001"},
  };
  for (const Case& c : cases) {
    ParValue value = intVector(1);
    // With Z in bit 3 the number 1 reads z001 at width 4. Width 34 adds two X in front, and a
    // width of 0 or less prints nothing, though GetWidth still answers the number that was set.
    value.SetVal4(4, 3);
    value.SetWidth(c.width);
    EXPECT_EQ(lower(printed(value)), c.expected) << c.width;
    EXPECT_EQ(value.GetWidth(), c.width);
  }
}

// Codes 1 to 4 stand for 0, 1, X and Z. With a bit number only that bit changes: code 1 at bit 2
// turns 1101 into 1001. Other SetVal4 codes, and bits outside 0 to 31, change nothing. SetVal8
// takes 8 as X as well, but ignores 0 and 5.
TEST(ParValue, SetBits) {
  struct Case {
    void (*set)(Value&);
    const char* expected;
  } cases[] = {
      {[](Value& v) { v.SetVal4(1, 2); }, "1001"}, {[](Value& v) { v.SetVal4(2, 1); }, "1111"},
      {[](Value& v) { v.SetVal4(3, 3); }, "x101"}, {[](Value& v) { v.SetVal4(4, 0); }, "110z"},
      {[](Value& v) { v.SetVal4(0, 0); }, "1101"}, {[](Value& v) { v.SetVal4(5, 0); }, "1101"},
      {[](Value& v) { v.SetVal4(8, 0); }, "1101"}, {[](Value& v) { v.SetVal4(1, 32); }, "1101"},
      {[](Value& v) { v.SetVal4(1, -1); }, "1101"}, {[](Value& v) { v.SetVal4(1, INT_MIN); }, "1101"},
      {[](Value& v) { v.SetVal4(1); }, "0000"},    {[](Value& v) { v.SetVal4(2); }, "1111"},
      {[](Value& v) { v.SetVal4(3); }, "xxxx"},    {[](Value& v) { v.SetVal4(4); }, "zzzz"},
      {[](Value& v) { v.SetVal4(9); }, "1101"},    {[](Value& v) { v.SetVal8(1); }, "0000"},
      {[](Value& v) { v.SetVal8(2); }, "1111"},    {[](Value& v) { v.SetVal8(3); }, "xxxx"},
      {[](Value& v) { v.SetVal8(4); }, "zzzz"},    {[](Value& v) { v.SetVal8(8); }, "xxxx"},
      {[](Value& v) { v.SetVal8(0); }, "1101"},    {[](Value& v) { v.SetVal8(5); }, "1101"},
  };
  for (const Case& c : cases) {
    ParValue value = vectorOf("1101");
    c.set(value);
    EXPECT_EQ(lower(printed(value)), c.expected);
  }
  // Setting all bits reaches beyond the width.
  ParValue value = vectorOf("10");
  // The value is two bits wide at this point; widening it afterwards uncovers what was written to
  // the other thirty.
  value.SetVal4(4);
  value.SetWidth(32);
  EXPECT_EQ(printed(value), std::string(32, 'Z'));
}

TEST(ParValue, GetBits) {
  // Bits count from the right, so bit 0 is the last letter. Bit 31 lies above the width of 4 but
  // is still read, and is X here; a bit number outside 0 to 31 also answers X.
  ParValue value = vectorOf("zx10");
  struct Case {
    int bit;
    int val4;
    char char4;
  } cases[] = {{0, 1, '0'}, {1, 2, '1'}, {2, 3, 'X'}, {3, 4, 'Z'}, {31, 3, 'X'},
               {32, 3, 'X'}, {-1, 3, 'X'}, {INT_MAX, 3, 'X'}};
  for (const Case& c : cases) {
    EXPECT_EQ(value.GetVal4(c.bit), c.val4) << c.bit;
    EXPECT_EQ(value.GetChar4(c.bit), c.char4) << c.bit;
  }
}

// Whole-value codes exist only for a single bit.
TEST(ParValue, WholeValueCodes) {
  for (int a = 0; a < 4; ++a) {
    ParValue bit = vectorOf(std::string(1, kLetters[a]).c_str());
    // The empty text matters as much as the codes: a read of a single bit must print no report.
    EXPECT_EQ(stdoutOf([&] {
                EXPECT_EQ(bit.GetVal4(), a + 1);
                EXPECT_EQ(bit.GetVal8(), a + 1);
                EXPECT_EQ(bit.GetChar4(), "01XZ"[a]);
              }),
              "");
  }
  // Any width but 1 makes these reads fail with code 3, the code of X. GetChar4 then returns the
  // number 3 and not the letter 'X', and its report names GetVal4.
  for (int width : {2, 32, 0}) {
    ParValue value = intVector(1);
    value.SetWidth(width);
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(value.GetVal4(), 3); }), "ERROR 205 Not a valid operation: GetVal4\n");
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(value.GetChar4(), 3); }), "ERROR 205 Not a valid operation: GetVal4\n");
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(value.GetVal8(), 3); }), "Not a valid operation \n");
  }
}

// Z makes a value non-binary but does not count as X, so 01z1 passes HasNoX. In x101 a width of 3
// hides the X, and the rest is binary.
TEST(ParValue, StateTests) {
  struct Case {
    const char* bits;
    int width;  // 0: the bits' own
    bool binary, noX, allX;
  } cases[] = {
      {"0101", 0, true, true, false},  {"01x1", 0, false, false, false}, {"01z1", 0, false, true, false},
      {"xxxx", 0, false, false, true}, {"zzzz", 0, false, true, false},  {"x101", 3, true, true, false},
      {"x", 0, false, false, true},    {"1", 0, true, true, false},
  };
  for (const Case& c : cases) {
    ParValue value = vectorOf(c.bits);
    if (c.width) value.SetWidth(c.width);
    EXPECT_EQ(value.IsBinary(), c.binary) << c.bits;
    EXPECT_EQ(value.HasNoX(), c.noX) << c.bits;
    EXPECT_EQ(value.IsAllX(), c.allX) << c.bits;
  }
  // No bit under a width of 0 or less; all 32 from 32 up.
  for (int width : {0, -1}) {
    ParValue value;
    value.SetWidth(width);
    // With no bits to look at, all three tests hold at once, so IsAllX does not rule out IsBinary.
    EXPECT_TRUE(value.IsBinary() && value.HasNoX() && value.IsAllX()) << width;
  }
  ParValue wide = intVector(3);
  wide.SetWidth(40);
  EXPECT_TRUE(wide.IsBinary());
  // Bit 31 is the highest that is stored, and an X there must be seen although the width says 40.
  wide.SetVal4(3, 31);
  EXPECT_FALSE(wide.IsBinary());
}

// Equality needs the same width of at most 32 and equal planes under it.
TEST(ParValue, Equality) {
  // At width 3 both 1101 and 0101 leave 101 and are equal. The same digits at different widths are
  // not, and two values of width 0 are unequal too.
  struct Case {
    const char* a;
    const char* b;
    int widthA, widthB;  // 0: the bits' own
    bool eq;
  } cases[] = {
      {"01xz", "01xz", 0, 0, true},  {"01xz", "01xx", 0, 0, false}, {"0101", "101", 0, 0, false},
      {"1101", "0101", 3, 3, true},  {"1101", "0101", 0, 0, false}, {"1", "1", 0, 0, true},
      {"", "", 0, 0, false},
  };
  for (const Case& c : cases) {
    ParValue a = vectorOf(c.a), b = vectorOf(c.b);
    if (c.widthA) a.SetWidth(c.widthA);
    if (c.widthB) b.SetWidth(c.widthB);
    EXPECT_EQ(a.IsEq(b), c.eq) << c.a << " " << c.b;
    EXPECT_EQ(a.IsNeq(b), !c.eq) << c.a << " " << c.b;
  }
  ParValue a = intVector(9), b = intVector(9);
  EXPECT_TRUE(a.IsEq(b));
  // The same 9 on both sides was equal at 32; only the width has changed.
  a.SetWidth(40);
  b.SetWidth(40);
  EXPECT_FALSE(a.IsEq(b));
  EXPECT_TRUE(a.IsNeq(b));
  IntValue nine;
  nine.SetInt(9);
  // Equal numbers do not help across these kinds. The integer reports the read of its zero plane
  // and the answer is false, with no report for the one plane.
  EXPECT_EQ(stdoutOf([&] { EXPECT_FALSE(intVector(9).IsEq(nine)); }),
            "ERROR 205 Not a valid operation: IntValue::_getv0()\n");
}

// The one planes under each side's width, unsigned.
TEST(ParValue, Ordering) {
  // 0x15 is 10101, so width 4 leaves 5, and 0x07 at width 2 leaves 3: greater. With the widths
  // swapped it is 1 against 7: less. If the left width is 40 or 0 all four answers are false, so
  // IsGe cannot be replaced by a negated IsLt. A right width of 0 just makes that side 0.
  struct Case {
    unsigned a, b;
    int widthA, widthB;
    bool gt, lt, ge, le;
  } cases[] = {
      {5, 3, 32, 32, true, false, true, false},
      {3, 3, 32, 32, false, false, true, true},
      {0xffffffffu, 1, 32, 32, true, false, true, false},
      {0x15, 0x07, 4, 2, true, false, true, false},
      {0x15, 0x07, 2, 4, false, true, false, true},
      {0x15, 0x07, 40, 32, false, false, false, false},
      {0x15, 0x07, 0, 32, false, false, false, false},
      {0x15, 0x07, 4, 0, true, false, true, false},
  };
  for (const Case& c : cases) {
    ParValue a = intVector(c.a), b = intVector(c.b);
    a.SetWidth(c.widthA);
    b.SetWidth(c.widthB);
    EXPECT_EQ(a.IsGt(b), c.gt) << c.a << " " << c.b << " " << c.widthA << " " << c.widthB;
    EXPECT_EQ(a.IsLt(b), c.lt) << c.a << " " << c.b << " " << c.widthA << " " << c.widthB;
    EXPECT_EQ(a.IsGe(b), c.ge) << c.a << " " << c.b << " " << c.widthA << " " << c.widthB;
    EXPECT_EQ(a.IsLe(b), c.le) << c.a << " " << c.b << " " << c.widthA << " " << c.widthB;
  }
}

// Bit by bit and as whole vectors the gates give what the single bit
// gives, Z inputs reading as X.
TEST(ParValue, Gates) {
  for (const GateCase& c : kSharedGates) {
    EXPECT_EQ(bitGrid(c.gate), c.expected) << c.name;
    EXPECT_EQ(vectorGrid(c.gate), c.expected) << c.name;
  }
  for (const UnaryCase& c : kSharedUnaryGates) {
    std::string out;
    for (int a = 0; a < 4; ++a) {
      ParValue result;
      c.gate(result, vectorOf(std::string(1, kLetters[a]).c_str()));
      out += lower(printed(result));
    }
    EXPECT_EQ(out, c.expected) << c.name;
    // The target already has the operand's width and bits, so this step checks the bits of a whole
    // vector and not whether the gate copies the width.
    ParValue whole = vectorOf("01xz");
    c.gate(whole, vectorOf("01xz"));
    EXPECT_EQ(lower(printed(whole)), c.expected) << c.name;
  }
}

// An operand may be the value itself.
TEST(ParValue, OperandIsThis) {
  // A gate that stored one plane before it had read both would spoil its own operand here. Xor of
  // a value with itself still gives X for X, since an unknown bit is not known to equal anything.
  // The shift drops the leading 0 and moves Z unchanged.
  struct Case {
    const char* name;
    void (*op)(Value&);
    const char* expected;
  } cases[] = {
      {"Xor", [](Value& v) { v.Xor(v, v); }, "00xx"},
      {"And", [](Value& v) { v.And(v); }, "01xx"},
      {"Nor", [](Value& v) { v.Nor(v); }, "10xx"},
      {"Zgate", [](Value& v) { v.Zgate(v); }, "xxxz"},
      {"Trien", [](Value& v) { v.Trien(v, v); }, "z1xx"},
      {"InvTrienb", [](Value& v) { v.InvTrienb(v, v); }, "1zxx"},
      {"ShiftLeft", [](Value& v) { v.ShiftLeft(v, 1); }, "1xz0"},
      {"Inv", [](Value& v) { v.Inv(v); }, "10xx"},
  };
  for (const Case& c : cases) {
    ParValue value = vectorOf("01xz");
    c.op(value);
    EXPECT_EQ(lower(printed(value)), c.expected) << c.name;
  }
}

// Assign and SetValue copy the planes and the width, Buf only the planes.
TEST(ParValue, Copies) {
  ParValue from = vectorOf("1z0x1");
  ParValue a = intVector(0), s = intVector(0), b = intVector(0);
  EXPECT_EQ(&a.Assign(from), &a);
  s.SetValue(from);
  EXPECT_EQ(&b.Buf(from), &b);
  EXPECT_EQ(lower(printed(a)), "1z0x1");
  EXPECT_EQ(lower(printed(s)), "1z0x1");
  EXPECT_EQ(b.GetWidth(), 32);
  // Buf leaves the width at 32, so the 27 bits above the five letters show up as X. It also turns
  // the Z into X, which Assign and SetValue keep.
  EXPECT_EQ(lower(printed(b)), std::string(27, 'x') + "1x0x1");

  // A single bit hands over its planes, each read reported.
  ParValue fromBit;
  // Code 2 is the bit 1. The order of the two lines is checked as well: the zero plane is read
  // before the one plane.
  EXPECT_EQ(stdoutOf([&] { fromBit.Assign(BitValue(2)); }),
            "ERROR 205 Not a valid operation: BitValue::_getv0()\n"
            "ERROR 205 Not a valid operation: BitValue::_getv1()\n");
  EXPECT_EQ(fromBit.GetWidth(), 1);
  EXPECT_EQ(printed(fromBit), "1");
}

TEST(ParValue, Shifts) {
  // Only the count modulo 32 matters: 33 shifts by 1, -1 by 31, and 32 leaves the value as it was.
  // Bits pushed out are lost, so 0x80000001 shifted left by 1 gives 2.
  struct Case {
    const char* name;
    bool left;
    unsigned from;
    int count;
    unsigned expected;
  } cases[] = {
      {"left 1", true, 0x80000001u, 1, 2},
      {"left 0", true, 0x80000001u, 0, 0x80000001u},
      {"left 33", true, 0x80000001u, 33, 2},
      {"left 31", true, 3, 31, 0x80000000u},
      {"left -1", true, 1, -1, 0x80000000u},
      {"right 1", false, 0x80000001u, 1, 0x40000000u},
      {"right 31", false, 0x80000001u, 31, 1},
      {"right 32", false, 0x80000001u, 32, 0x80000001u},
      {"right 4", false, 0xffffffffu, 4, 0x0fffffffu},
  };
  for (const Case& c : cases) {
    ParValue result;
    if (c.left)
      EXPECT_EQ(&result.ShiftLeft(intVector(c.from), c.count), &result);
    else
      EXPECT_EQ(&result.ShiftRight(intVector(c.from), c.count), &result);
    EXPECT_TRUE(result.IsBinary()) << c.name;
    EXPECT_EQ(result._getv1(), c.expected) << c.name;
    // The zero plane must be the exact complement, which means that the bits shifted in are known
    // zeros and not X.
    EXPECT_EQ(result._getv0(), ~c.expected) << c.name;
  }
  // X and Z move with the shift; the bits shifted in are 0.
  ParValue unknown = vectorOf("1x0z");
  ParValue left = vectorOf("0000"), right = vectorOf("0000");
  left.ShiftLeft(unknown, 1);
  // The zeros come in at bit 31, far above this width. Bits 5 and 4 of the source, both X, move
  // into view instead, so 1x0z becomes xx1x.
  right.ShiftRight(unknown, 2);
  EXPECT_EQ(lower(printed(left)), "x0z0");
  EXPECT_EQ(lower(printed(right)), "xx1x");
}

TEST(ParValue, Negate) {
  ParValue value = intVector(5);
  Value* result = nullptr;
  // The report is printed although the negation is carried out, so the text alone does not mean
  // that the value was left alone.
  EXPECT_EQ(stdoutOf([&] { result = value.Neg(); }), "ERROR 205 Not a valid operation: ParValue::Neg()\n");
  EXPECT_EQ(result, &value);
  EXPECT_EQ(value.GetInt(), -5);
  EXPECT_TRUE(value.IsBinary());
  EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(&value.Neg(intVector(0x80000000u)), &value); }),
            "ERROR 205 Not a valid operation: ParValue::Neg(const Value& val)\n");
  // The lowest 32-bit number has no positive counterpart, and its negation wraps back to itself.
  EXPECT_EQ(value.GetInt(), INT_MIN);
  EXPECT_EQ(value._getv0(), 0x7fffffffu);
}

// Results above 1 stay in this vector, narrowed to their highest set bit;
// 0 and 1 come back as a new single bit.
TEST(ParValue, AddAndMultiply) {
  IntValue one, three;
  one.SetInt(1);
  three.SetInt(3);
  BitValue bitOne(2), bitX(3);
  ParValue unknown = vectorOf("1x");
  // The width of a result above 1 is the place of its highest set bit: 5 + 3 = 8 is 1000, so 4.
  // Sums and products wrap at 32 bits: 0xffffffff + 1 gives 0 and returns a new bit with code 1.
  // An X operand prints the report and changes nothing.
  struct Case {
    bool multiply;
    unsigned a;
    const Value* b;
    int newBitCode;  // 0: the result is this vector
    int integer, width;
    const char* output;
  } cases[] = {
      {false, 1, &one, 0, 2, 2, ""},
      {false, 0, &one, 2, 1, 32, ""},
      {false, 0xffffffffu, &one, 1, 0, 32, ""},
      {false, 5, &three, 0, 8, 4, ""},
      {false, 0x7fffffffu, &one, 0, INT_MIN, 32, ""},
      {false, 1, &bitOne, 0, 2, 2, ""},
      {false, 1, &bitX, 0, 1, 32, "ERROR 203 Binary operation: addition\n"},
      {false, 1, &unknown, 0, 1, 32, "ERROR 203 Binary operation: addition\n"},
      {true, 5, &three, 0, 15, 4, ""},
      {true, 1, &one, 2, 1, 32, ""},
      {true, 7, &bitOne, 0, 7, 3, ""},
      {true, 0x10000u, nullptr, 1, 0, 32, ""},
      {true, 6, &bitX, 0, 6, 32, "ERROR 203 Binary operation: multiplication\n"},
  };
  for (const Case& c : cases) {
    ParValue a = intVector(c.a);
    // A null operand in the table means the same number again. It is a separate object, so the
    // call does not change its own operand: 0x10000 squared wraps to 0.
    ParValue self = intVector(c.a);
    const Value& b = c.b ? *c.b : self;
    Value* result = nullptr;
    EXPECT_EQ(stdoutOf([&] { result = c.multiply ? a.Mul(b) : a.Add(b); }), c.output) << c.a;
    if (c.newBitCode) {
      // This has to stop the test, because the next line would otherwise take ownership of a local
      // variable and delete it.
      ASSERT_NE(result, &a);
      // The caller owns the new bit and must delete it.
      std::unique_ptr<Value> owned(result);
      EXPECT_EQ(result->Kind(), 0);
      EXPECT_EQ(result->_getv(), static_cast<unsigned>(c.newBitCode)) << c.a;
    } else {
      EXPECT_EQ(result, &a) << c.a;
    }
    // This vector takes the result even when a new bit is returned: 0 + 1 leaves 1 in it, with the
    // width still 32.
    EXPECT_EQ(a.GetInt(), c.integer) << c.a;
    EXPECT_EQ(a.GetWidth(), c.width) << c.a;
    EXPECT_TRUE(a.IsBinary()) << c.a;
  }
  // An unknown operand on this side leaves it as it was.
  ParValue partly = vectorOf("1x");
  EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(partly.Add(one), &partly); }), "ERROR 203 Binary operation: addition\n");
  EXPECT_EQ(lower(printed(partly)), "1x");
}

TEST(ParValue, UnsupportedOperationsPrint) {
  // Both operands are passed to each case, used or not, so that one function pointer type fits all
  // of them.
  struct Case {
    const char* expected;
    void (*op)(ParValue& v, const Value& a, const Value& b);
  } cases[] = {
      {"ParValue::And Unary Not Supported Yet\n", [](ParValue& v, const Value&, const Value&) { v.And(); }},
      {"ParValue::Nand Unary Not Supported Yet\n", [](ParValue& v, const Value&, const Value&) { v.Nand(); }},
      {"ParValue::Or Unary Not Supported Yet\n", [](ParValue& v, const Value&, const Value&) { v.Or(); }},
      {"ParValue::Nor Unary Not Supported Yet\n", [](ParValue& v, const Value&, const Value&) { v.Nor(); }},
      {"ParValue::Xor Unary Not Supported Yet\n", [](ParValue& v, const Value&, const Value&) { v.Xor(); }},
      {"ParValue::CompGt Not Supported Yet\n", [](ParValue& v, const Value& a, const Value& b) { v.CompGt(a, b); }},
      {"ParValue::CompGe Not Supported Yet\n", [](ParValue& v, const Value& a, const Value& b) { v.CompGe(a, b); }},
      {"ParValue::CompLt Not Supported Yet\n", [](ParValue& v, const Value& a, const Value& b) { v.CompLt(a, b); }},
      {"ParValue::CompLe Not Supported Yet\n", [](ParValue& v, const Value& a, const Value& b) { v.CompLe(a, b); }},
      {"ParValue::CompEq Not Supported Yet\n", [](ParValue& v, const Value& a, const Value& b) { v.CompEq(a, b); }},
      {"ParValue::CompNeq Not Supported Yet\n",
       [](ParValue& v, const Value& a, const Value& b) { v.CompNeq(a, b); }},
      {"ParValue::Mux21 Not Supported Yet\n", [](ParValue& v, const Value& a, const Value& b) { v.Mux21(a, b, a); }},
      {"ParValue::Mux41 Not Supported Yet\n",
       [](ParValue& v, const Value& a, const Value& b) { v.Mux41(a, b, a, b, a, b); }},
  };
  ParValue a = vectorOf("0011"), b = vectorOf("0101");
  for (const Case& c : cases) {
    // A new mixed value for each case shows that the call prints its line and leaves 0, 1, X and Z
    // as they were.
    ParValue value = vectorOf("1xz0");
    EXPECT_EQ(stdoutOf([&] { c.op(value, a, b); }), c.expected);
    EXPECT_EQ(lower(printed(value)), "1xz0") << c.expected;
  }
  ParValue value = vectorOf("1xz0");
  std::string err;
  // This operation reports on stderr, unlike the ones above, so the two captures are nested and
  // the outer one must stay empty.
  EXPECT_EQ(stdoutOf([&] { err = stderrOf([&] { EXPECT_EQ(value.ZgateStatus(a), 0); }); }), "");
  EXPECT_EQ(err, "ParValue::ZgateStatus : Not implemented yet\n");
}
