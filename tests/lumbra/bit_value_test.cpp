// The value-error reporter and the single-bit value: every operation as a
// table of cases over 0, 1, X and Z, with the report lines they print.
#include <memory>
#include <string>

#include "tests/lumbra/logic_value_cases.h"

using namespace logic_cases;

namespace {

// The gate result of a single bit as a letter.
std::string bitGrid(Gate gate) {
  // Each group is one first operand and each letter in it one second operand, both in the order 0,
  // 1, X, Z. In "00xx 10xx xxxx xxxx" the 1 at the start of the second group is the result for a =
  // 1, b = 0.
  std::string out;
  for (int a = 0; a < 4; ++a) {
    if (a) out += ' ';
    for (int b = 0; b < 4; ++b) {
      // A new result for each pair, so nothing carries over from the pair before.
      BitValue result;
      gate(result, bitOf(kLetters[a]), bitOf(kLetters[b]));
      out += lower(printed(result));
    }
  }
  return out;
}

}  // namespace

TEST(ValueError, ReportLines) {
  // The printed number is 200 plus the code, even for codes without a text of their own, so -1
  // prints 199. Levels 0 to 2 print and the higher ones tried here, 3 and 100, stay silent. The
  // reporter adds its own newline, so a context that already ends in one gives an empty line after
  // it.
  struct Case {
    int level;
    int code;
    const char* context;
    const char* expected;
  } cases[] = {
      {2, 1, "shift left\n", "ERROR 201 Illegal single bit operation: shift left\n\n"},
      {2, 2, "c", "ERROR 202 Do not support negative numbers: c\n"},
      {1, 3, "negative", "ERROR 203 Binary operation: negative\n"},
      {2, 4, "GetVal4", "ERROR 204 Not a 3 states value: GetVal4\n"},
      {0, 5, "BitValue::GetInt(): can't return int",
       "ERROR 205 Not a valid operation: BitValue::GetInt(): can't return int\n"},
      {2, 9, "", "ERROR 209 Unsupported construct: \n"},
      {2, 7, "c", "ERROR 207 BAD ERROR MESSAGING SYSTEM USAGE\n: c\n"},
      {2, 0, "c", "ERROR 200 BAD ERROR MESSAGING SYSTEM USAGE\n: c\n"},
      {2, -1, "c", "ERROR 199 BAD ERROR MESSAGING SYSTEM USAGE\n: c\n"},
      {3, 5, "c", ""},
      {100, 1, "c", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(stdoutOf([&] { reportValueError(c.level, c.code, c.context); }), c.expected)
        << c.level << " " << c.code;
}

TEST(BitValue, ConstructionAndPrint) {
  // Indexed by code: 1 to 4 are the states 0, 1, X and Z, 8 prints U and 0 prints a question mark.
  // The remaining codes print as X.
  const char* expected[16] = {"?", "0", "1", "X", "Z", "X", "X", "X", "U", "X", "X", "X", "X", "X", "X", "X"};
  for (int code = 0; code < 16; ++code) {
    BitValue bit(code);
    EXPECT_EQ(printed(bit), expected[code]) << code;
    // Printing folds codes together but storage does not: code 5 prints X and still reads back as
    // 5, also after copying it directly or through the base class.
    EXPECT_EQ(bit._getv(), static_cast<unsigned>(code));
    EXPECT_EQ(BitValue(bit)._getv(), static_cast<unsigned>(code));
    EXPECT_EQ(BitValue(static_cast<const Value&>(bit))._getv(), static_cast<unsigned>(code));
  }
  EXPECT_EQ(printed(BitValue()), "X");
  EXPECT_EQ(printed(theUnknownBit), "X");
  // Only the low four bits are kept: 19 is 16 + 3 and becomes 3, and -1 has all bits set and
  // becomes 15.
  EXPECT_EQ(BitValue(19)._getv(), 3u);
  EXPECT_EQ(BitValue(-1)._getv(), 15u);
  BitValue bit(2);
  EXPECT_EQ(bit.Kind(), 0);
  EXPECT_EQ(bit.GetWidth(), 1);
  // The width of a single bit is fixed, so setting it to 8 is silently ignored.
  bit.SetWidth(8);
  EXPECT_EQ(bit.GetWidth(), 1);
  EXPECT_EQ(bit._getv(), 2u);
}

// Bits compare by their code numbers, so Z (4) is above 1 (2).
TEST(BitValue, CompareCodeNumbers) {
  struct Case {
    int a, b;
    bool eq, neq, gt, lt, ge, le;
  } cases[] = {
      {1, 1, true, false, false, false, true, true},
      {1, 2, false, true, false, true, false, true},
      {4, 2, false, true, true, false, true, false},
      {3, 4, false, true, false, true, false, true},
      {8, 8, true, false, false, false, true, true},
      {0, 3, false, true, false, true, false, true},
  };
  // These methods return a plain bool and never an unknown: U equals itself, and X (3) is below Z
  // (4). The Comp methods are the ones that follow Verilog and answer with a bit.
  for (const Case& c : cases) {
    BitValue a(c.a), b(c.b);
    EXPECT_EQ(a.IsEq(b), c.eq) << c.a << " " << c.b;
    EXPECT_EQ(a.IsNeq(b), c.neq) << c.a << " " << c.b;
    EXPECT_EQ(a.IsGt(b), c.gt) << c.a << " " << c.b;
    EXPECT_EQ(a.IsLt(b), c.lt) << c.a << " " << c.b;
    EXPECT_EQ(a.IsGe(b), c.ge) << c.a << " " << c.b;
    EXPECT_EQ(a.IsLe(b), c.le) << c.a << " " << c.b;
  }
}

// The expected grids are shared tables, not written here; this test runs them on single bits.
TEST(BitValue, Gates) {
  for (const GateCase& c : kSharedGates) EXPECT_EQ(bitGrid(c.gate), c.expected) << c.name;
  for (const UnaryCase& c : kSharedUnaryGates) {
    // One letter for each input in the order 0, 1, X, Z, without separators.
    std::string out;
    for (int a = 0; a < 4; ++a) {
      BitValue result;
      c.gate(result, bitOf(kLetters[a]));
      out += lower(printed(result));
    }
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

// Verilog's relational and equality operators on one bit: X or Z gives X.
TEST(BitValue, Comparators) {
  // In "10xx 11xx xxxx xxxx" for CompGe, 0 >= 0 gives 1, 0 >= 1 gives 0, and both known inputs
  // against 0 or 1 in the second group give 1. Even X compared with X is X, not 1.
  GateCase cases[] = {
      {"CompGt", [](Value& r, const Value& a, const Value& b) { r.CompGt(a, b); }, "00xx 10xx xxxx xxxx"},
      {"CompGe", [](Value& r, const Value& a, const Value& b) { r.CompGe(a, b); }, "10xx 11xx xxxx xxxx"},
      {"CompLt", [](Value& r, const Value& a, const Value& b) { r.CompLt(a, b); }, "01xx 00xx xxxx xxxx"},
      {"CompLe", [](Value& r, const Value& a, const Value& b) { r.CompLe(a, b); }, "11xx 01xx xxxx xxxx"},
      {"CompEq", [](Value& r, const Value& a, const Value& b) { r.CompEq(a, b); }, "10xx 01xx xxxx xxxx"},
      {"CompNeq", [](Value& r, const Value& a, const Value& b) { r.CompNeq(a, b); }, "01xx 10xx xxxx xxxx"},
  };
  for (const GateCase& c : cases) EXPECT_EQ(bitGrid(c.gate), c.expected) << c.name;
}

TEST(BitValue, ZgateStatusFlagsTwoDrivers) {
  std::string out;
  for (int a = 0; a < 4; ++a) {
    if (a) out += ' ';
    for (int b = 0; b < 4; ++b) {
      BitValue bit = bitOf(kLetters[a]);
      // The flag is 1 when neither side is Z, also when both drive the same value: 0 with 0 gives
      // 1. A Z on either side gives 0, which explains the last column and the last group.
      out += std::to_string(bit.ZgateStatus(bitOf(kLetters[b])));
      // Asking for the status must leave the bit as it was, unlike Zgate, which stores its result.
      EXPECT_EQ(bit._getv(), static_cast<unsigned>(codeOf(kLetters[a])));
    }
  }
  EXPECT_EQ(out, "1110 1110 1110 0000");
}

// Single operands: conjunction, disjunction and parity keep the bit, the
// inverted forms invert it.
TEST(BitValue, SingleOperandGates) {
  // The forms without an argument work in place on the bit. Z passes through And, Or and Xor as Z,
  // but the inverted forms turn it into X.
  struct Case {
    const char* name;
    void (*gate)(Value&);
    const char* expected;
  } cases[] = {
      {"And", [](Value& v) { v.And(); }, "01xz"},
      {"Or", [](Value& v) { v.Or(); }, "01xz"},
      {"Xor", [](Value& v) { v.Xor(); }, "01xz"},
      {"Nand", [](Value& v) { v.Nand(); }, "10xx"},
      {"Nor", [](Value& v) { v.Nor(); }, "10xx"},
  };
  for (const Case& c : cases) {
    std::string out;
    for (int a = 0; a < 4; ++a) {
      BitValue bit = bitOf(kLetters[a]);
      c.gate(bit);
      out += lower(printed(bit));
    }
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

// Every table covers all sixteen codes: U, 0 and the other codes that are
// no logic state act as X, and every result is a logic state.
TEST(BitValue, CodesWithoutStateReadAsX) {
  // The expected text stays empty because these cases are compared with a reference result below
  // and not with a grid.
  GateCase comparators[] = {
      {"CompGt", [](Value& r, const Value& a, const Value& b) { r.CompGt(a, b); }, ""},
      {"CompGe", [](Value& r, const Value& a, const Value& b) { r.CompGe(a, b); }, ""},
      {"CompLt", [](Value& r, const Value& a, const Value& b) { r.CompLt(a, b); }, ""},
      {"CompLe", [](Value& r, const Value& a, const Value& b) { r.CompLe(a, b); }, ""},
      {"CompEq", [](Value& r, const Value& a, const Value& b) { r.CompEq(a, b); }, ""},
      {"CompNeq", [](Value& r, const Value& a, const Value& b) { r.CompNeq(a, b); }, ""},
  };
  // Codes 1 to 4 stay as they are; 0 and 5 to 15, including U at 8, become 3. For example, the
  // pair (8, 2) must give the same result as (3, 2).
  auto asX = [](int code) { return code >= 1 && code <= 4 ? code : 3; };
  // Runs one gate over all 256 code pairs, once with the raw codes and once with the mapped ones.
  auto check = [&](const GateCase& c) {
    for (int a = 0; a < 16; ++a)
      for (int b = 0; b < 16; ++b) {
        BitValue result, reference;
        c.gate(result, BitValue(a), BitValue(b));
        c.gate(reference, BitValue(asX(a)), BitValue(asX(b)));
        EXPECT_EQ(result._getv(), reference._getv()) << c.name << " " << a << " " << b;
        // Equality with the reference is not enough, since both could hold the same code outside
        // the four states; these bounds rule that out.
        EXPECT_GE(result._getv(), 1u) << c.name;
        EXPECT_LE(result._getv(), 4u) << c.name;
        EXPECT_EQ(BitValue(a).ZgateStatus(BitValue(b)), BitValue(asX(a)).ZgateStatus(BitValue(asX(b))));
      }
  };
  for (const GateCase& c : kSharedGates) check(c);
  for (const GateCase& c : comparators) check(c);
  for (int a = 0; a < 16; ++a) {
    // Inv and Buf take one operand, so sixteen codes cover them, against the same mapping.
    BitValue inverted, buffered;
    inverted.Inv(BitValue(a));
    buffered.Buf(BitValue(a));
    EXPECT_EQ(inverted._getv(), BitValue().Inv(BitValue(asX(a)))._getv()) << a;
    EXPECT_EQ(buffered._getv(), BitValue().Buf(BitValue(asX(a)))._getv()) << a;
  }
}

// Laws the truth tables keep, over all sixteen codes.
TEST(BitValue, TruthTableLaws) {
  for (int a = 0; a < 16; ++a)
    for (int b = 0; b < 16; ++b) {
      BitValue x(a), y(b);
      // The operations return a reference to the object they wrote to, often a temporary in these
      // lines. Its code is read within the same expression, before the temporary ends.
      auto code = [](Value& v) { return v._getv(); };
      // The one-argument forms overwrite the object they are called on, so each call starts from a
      // new BitValue(a) or BitValue(b), and x and y keep their codes for the later laws.
      EXPECT_EQ(code(BitValue(a).And(y)), code(BitValue(b).And(x)));
      EXPECT_EQ(code(BitValue(a).Or(y)), code(BitValue(b).Or(x)));
      EXPECT_EQ(code(BitValue().Xor(x, y)), code(BitValue().Xor(y, x)));
      EXPECT_EQ(code(BitValue(a).Zgate(y)), code(BitValue(b).Zgate(x)));
      EXPECT_EQ(code(BitValue().CompEq(x, y)), code(BitValue().CompEq(y, x)));
      // Swapping the operands mirrors the order: a > b must match b < a, and likewise for >= and
      // <=.
      EXPECT_EQ(code(BitValue().CompGt(x, y)), code(BitValue().CompLt(y, x)));
      EXPECT_EQ(code(BitValue().CompGe(x, y)), code(BitValue().CompLe(y, x)));
      // "Not less" means "greater or equal" for unknown operands too, because the inverse of X is
      // X.
      EXPECT_EQ(code(BitValue().CompGe(x, y)), code(BitValue().Inv(BitValue().CompLt(x, y))));
      // De Morgan, with Z read as X on both sides.
      BitValue notX, notY;
      notX.Inv(x);
      notY.Inv(y);
      // Or and And write into their left side, so notX is copied each time; using it directly
      // would spoil the line that follows.
      EXPECT_EQ(code(BitValue(a).Nand(y)), code(BitValue(notX).Or(notY)));
      EXPECT_EQ(code(BitValue(a).Nor(y)), code(BitValue(notX).And(notY)));
    }
}

TEST(BitValue, Negate) {
  // Minus zero is zero, so the bit returns itself and nothing is allocated. A caller must compare
  // the result with the operand before deleting it.
  BitValue zero(1);
  EXPECT_EQ(zero.Neg(), &zero);
  EXPECT_EQ(zero._getv(), 1u);

  BitValue one(2);
  // Minus one does not fit in a bit: the result is a new integer value of kind 2 that the caller
  // owns, and the bit keeps its 1.
  std::unique_ptr<Value> negated(one.Neg());
  ASSERT_NE(negated.get(), &one);
  EXPECT_EQ(negated->Kind(), 2);
  EXPECT_EQ(negated->GetInt(), -1);
  EXPECT_EQ(one._getv(), 2u);

  // X, Z and the codes without a state cannot be negated. The bit reports that and hands itself
  // back unchanged, so the result is never null.
  for (int code : {3, 4, 0, 8}) {
    BitValue bit(code);
    Value* result = nullptr;
    EXPECT_EQ(stdoutOf([&] { result = bit.Neg(); }), "ERROR 203 Binary operation: negative\n") << code;
    EXPECT_EQ(result, &bit);
    EXPECT_EQ(bit._getv(), static_cast<unsigned>(code));
  }

  // The form that takes an operand only prints its notice; it neither reads the operand into the
  // bit nor returns another object.
  BitValue bit(2);
  EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(&bit.Neg(BitValue(1)), &bit); }),
            "BitValue::Neg(const Value&) Not Supported Yet\n");
  EXPECT_EQ(bit._getv(), 2u);
}

// A sum of two bits: 0 stays a bit, anything else becomes a vector one bit
// wider than the second operand.
TEST(BitValue, Add) {
  // An integer operand counts as 32 bits wide, so a sum with it is 33 wide.
  IntValue five;
  five.SetInt(5);
  BitValue zero(1), one(2), unknown(3), high(4);
  // Two bits holding 2: adding 1 gives 3 in a vector of width 2 + 1 = 3.
  ParValue two = vectorOf("10");
  struct Case {
    const BitValue* a;
    const Value* b;
    int kind;  // of the result; -1 for this value, unchanged
    int integer;
    int width;
    const char* output;
  } cases[] = {
      {&zero, &zero, 0, 0, 1, ""},
      {&zero, &one, 1, 1, 2, ""},
      {&one, &zero, 1, 1, 2, ""},
      {&one, &one, 1, 2, 2, ""},
      {&one, &five, 1, 6, 33, ""},
      {&zero, &five, 1, 5, 33, ""},
      {&one, &two, 1, 3, 3, ""},
      {&unknown, &one, -1, 0, 0, "ERROR 203 Binary operation: addition\n"},
      {&one, &high, -1, 0, 0, "ERROR 203 Binary operation: addition\n"},
  };
  for (const Case& c : cases) {
    // Works on a copy, so the operands shared by several rows stay as set and the address of the
    // result can be compared with this one.
    BitValue a(*c.a);
    Value* sum = nullptr;
    EXPECT_EQ(stdoutOf([&] { sum = a.Add(*c.b); }), c.output);
    // An X or Z on either side yields the left operand itself, which lives on the stack here and
    // must not be deleted.
    if (c.kind < 0) {
      EXPECT_EQ(sum, &a);
      EXPECT_EQ(a._getv(), c.a->_getv());
      continue;
    }
    // Each known sum is a new object, even 0 + 0, which gives a separate bit and not the left
    // operand. That makes it right to take ownership on the next line.
    ASSERT_NE(sum, &a);
    std::unique_ptr<Value> owned(sum);
    EXPECT_EQ(sum->Kind(), c.kind);
    EXPECT_EQ(sum->GetWidth(), c.width);
    EXPECT_EQ(sum->GetInt(), c.integer);
    EXPECT_EQ(a._getv(), c.a->_getv());
  }
  // The extra bit holds the carry: 1 + 1 prints as "10".
  std::unique_ptr<Value> sum(BitValue(2).Add(BitValue(2)));
  EXPECT_EQ(printed(*sum), "10");
}

// A 1 gives a new bit holding the other operand's code, a 0 this bit.
TEST(BitValue, Multiply) {
  // isNew tells whether the product is a separate object. 1 times 0 is a new bit with code 1,
  // while 0 times 1 is the left operand itself; with an unknown on either side the left operand
  // comes back unchanged after a report.
  struct Case {
    int a, b;
    bool isNew;
    unsigned code;
    const char* output;
  } cases[] = {
      {2, 2, true, 2, ""},
      {2, 1, true, 1, ""},
      {1, 2, false, 1, ""},
      {1, 1, false, 1, ""},
      {3, 2, false, 3, "ERROR 203 Binary operation: multiplication\n"},
      {2, 4, false, 2, "ERROR 203 Binary operation: multiplication\n"},
  };
  for (const Case& c : cases) {
    BitValue a(c.a);
    Value* product = nullptr;
    // The second operand is a temporary that is gone after this statement, so a new product has to
    // carry its own copy of the code.
    EXPECT_EQ(stdoutOf([&] { product = a.Mul(BitValue(c.b)); }), c.output);
    EXPECT_EQ(product != &a, c.isNew) << c.a << " " << c.b;
    EXPECT_EQ(product->_getv(), c.code);
    // Only a separate object belongs to the caller; when the left operand came back, there is
    // nothing to free.
    if (product != &a) delete product;
  }
}

TEST(BitValue, ShiftsReportAndKeepTheBit) {
  // A single bit cannot be shifted, whatever the operand or the distance: both calls print their
  // line, return the bit itself and leave it at 1. The context text ends in a newline, hence the
  // empty line in the output.
  BitValue bit(2);
  EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(&bit.ShiftLeft(BitValue(1), 1), &bit); }),
            "ERROR 201 Illegal single bit operation: shift left\n\n");
  EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(&bit.ShiftRight(BitValue(1), 3), &bit); }),
            "ERROR 201 Illegal single bit operation: shift right\n\n");
  EXPECT_EQ(bit._getv(), 2u);
}

// Mux21 (a, b, sel) gives a for a 1 select, b for a 0 one, and with an
// unknown select the data only when both agree.
TEST(BitValue, Mux21) {
  // Selected data passes through as it is, so a chosen Z stays Z. With select X, two equal inputs
  // such as Z and Z still give Z, while 0 and 1 give X.
  struct Case {
    char a, b, sel;
    char expected;
  } cases[] = {
      {'0', '1', '0', '1'}, {'0', '1', '1', '0'}, {'1', '0', '0', '0'}, {'1', '0', '1', '1'},
      {'z', '1', '1', 'z'}, {'0', 'x', '0', 'x'}, {'0', '1', 'x', 'x'}, {'0', '1', 'z', 'x'},
      {'1', '1', 'x', '1'}, {'0', '0', 'z', '0'}, {'z', 'z', 'x', 'z'}, {'x', 'x', 'z', 'x'},
  };
  for (const Case& c : cases) {
    // Starts at 1, so a select that left the old value in place would show as 1 in the rows that
    // expect something else.
    BitValue result(2);
    result.Mux21(bitOf(c.a), bitOf(c.b), bitOf(c.sel));
    EXPECT_EQ(lower(printed(result)), std::string(1, c.expected)) << c.a << c.b << c.sel;
  }
}

// Mux41 picks a4, a3, a2, a1 for selects 00, 01, 10, 11; an unknown
// select bit keeps the old value.
TEST(BitValue, Mux41) {
  struct Case {
    char s1, s0;
    char expected;
  } cases[] = {
      {'0', '0', '0'}, {'0', '1', 'z'}, {'1', '0', '1'}, {'1', '1', 'x'},
      {'x', '0', 'u'}, {'0', 'z', 'u'}, {'z', '1', 'u'}, {'1', 'x', 'u'},
  };
  // The four inputs hold four different codes, so the printed letter tells which one was chosen: 0
  // for a4, z for a3, 1 for a2 and x for a1.
  BitValue a1(3), a2(2), a3(4), a4(1);
  for (const Case& c : cases) {
    // Starts as U, a code none of the inputs has, so a "u" can only mean that the old value was
    // kept.
    BitValue result(8);
    result.Mux41(a1, a2, a3, a4, bitOf(c.s1), bitOf(c.s0));
    EXPECT_EQ(lower(printed(result)), std::string(1, c.expected)) << c.s1 << c.s0;
  }
}

TEST(BitValue, SetCodes) {
  // The setters keep the low four bits: 19 is stored as 3 and 0x2f as 15. The second argument of
  // SetVal4 makes no difference, even at 5 or -1. Assign and SetValue copy the raw code, so 0
  // stays 0 and is not turned into X; a default ParValue also gives 0.
  struct Case {
    void (*set)(Value&);
    unsigned code;
  } cases[] = {
      {[](Value& v) { v.SetVal4(1); }, 1},      {[](Value& v) { v.SetVal4(19); }, 3},
      {[](Value& v) { v.SetVal4(4, 5); }, 4},   {[](Value& v) { v.SetVal4(2, -1); }, 2},
      {[](Value& v) { v.SetVal8(8); }, 8},      {[](Value& v) { v.SetVal8(0x2f); }, 15},
      {[](Value& v) { v.Assign(BitValue(4)); }, 4}, {[](Value& v) { v.SetValue(BitValue(0)); }, 0},
      {[](Value& v) { v.Assign(ParValue()); }, 0},
  };
  for (const Case& c : cases) {
    BitValue bit(2);
    c.set(bit);
    EXPECT_EQ(bit._getv(), c.code);
  }
}

// What each code reads as, with the report lines the reading prints.
TEST(BitValue, GetCodes) {
  // U is the code where the two reads differ: 3 from GetVal4 and 8 from GetVal8. The predicates
  // are not opposites: Z is not binary yet has no X, and code 0 answers yes to both IsBinary and
  // IsAllX, so one cannot be derived from another.
  struct Case {
    int code;
    int val4, val4Bit1, val8;
    char char4;
    const char* char4Output;
    bool binary, noX, allX;
  } cases[] = {
      {1, 1, 1, 1, '0', "", true, true, false},
      {2, 2, 1, 2, '1', "", true, true, false},
      {3, 3, 1, 3, 'X', "", false, false, true},
      {4, 4, 1, 4, 'Z', "", false, true, false},
      {8, 3, 1, 8, 'X', "ERROR 204 Not a 3 states value: GetVal4\n", false, true, false},
      {0, 3, 1, 3, 'X', "ERROR 204 Not a 3 states value: GetVal4\n", true, false, true},
      {5, 3, 1, 3, 'X', "ERROR 204 Not a 3 states value: GetVal4\n", false, false, true},
  };
  for (const Case& c : cases) {
    BitValue bit(c.code);
    EXPECT_EQ(bit.GetVal4(), c.val4) << c.code;
    EXPECT_EQ(bit.GetVal4(0), c.val4) << c.code;
    // An index above the single bit reads as code 1, a 0, whatever the bit holds, as if it were
    // extended with zeros.
    EXPECT_EQ(bit.GetVal4(1), c.val4Bit1) << c.code;
    EXPECT_EQ(bit.GetVal8(), c.val8) << c.code;
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(bit.GetChar4(), c.char4); }), c.char4Output) << c.code;
    // GetChar4 ignores its index instead: position 7 gives the same letter and the same report as
    // no index at all.
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(bit.GetChar4(7), c.char4); }), c.char4Output) << c.code;
    EXPECT_EQ(bit.IsBinary(), c.binary) << c.code;
    EXPECT_EQ(bit.HasNoX(), c.noX) << c.code;
    EXPECT_EQ(bit.IsAllX(), c.allX) << c.code;
  }
}

TEST(BitValue, Integers) {
  // GetInt maps code 1 to 0 and code 2 to 1. X, Z and U print this line and still return 2, so a
  // caller that ignores the report sees an ordinary number.
  const char* noInt = "ERROR 205 Not a valid operation: BitValue::GetInt(): can't return int\n";
  struct Case {
    int code;
    int integer;
    const char* output;
  } gets[] = {{1, 0, ""}, {2, 1, ""}, {3, 2, noInt}, {4, 2, noInt}, {8, 2, noInt}};
  for (const Case& c : gets) {
    BitValue bit(c.code);
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(bit.GetInt(), c.integer); }), c.output) << c.code;
  }

  // SetInt prints this line for each value tried, also for 0 and 1, and stores a code all the
  // same.
  const char* setLine = "ERROR 205 Not a valid operation: BitValue::SetInt(unsigned int i)\n";
  // The stored code is the integer plus one, held at 4: 2 becomes X, 3 becomes Z, and 0xffffffff
  // also ends as 4 and does not wrap around to 0.
  struct SetCase {
    unsigned integer;
    unsigned code;
  } sets[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {0xffffffffu, 4}};
  for (const SetCase& c : sets) {
    BitValue bit(4);
    EXPECT_EQ(stdoutOf([&] { bit.SetInt(c.integer); }), setLine);
    EXPECT_EQ(bit._getv(), c.code) << c.integer;
  }
}

// The planes a vector would hold the bit in, each read reported.
TEST(BitValue, Planes) {
  // The pair (zero, one) is (1, 0) for 0, (0, 1) for 1, (0, 0) for X and (1, 1) for Z. U shares
  // (0, 0) with X, so the planes cannot tell the two apart. The integer is 1 only for a plain 1; Z
  // gives 0 although its one plane is set.
  struct Case {
    int code;
    unsigned zero, one;
    int integer;
  } cases[] = {{1, 1, 0, 0}, {2, 0, 1, 1}, {3, 0, 0, 0}, {4, 1, 1, 0}, {8, 0, 0, 0}};
  for (const Case& c : cases) {
    BitValue bit(c.code);
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(bit._getv0(), c.zero); }),
              "ERROR 205 Not a valid operation: BitValue::_getv0()\n");
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(bit._getv1(), c.one); }),
              "ERROR 205 Not a valid operation: BitValue::_getv1()\n");
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(bit._getValInt(), c.integer); }),
              "ERROR 205 Not a valid operation: BitValue::_getValInt()\n");
    // The three reads report and return a value but must not alter the stored code.
    EXPECT_EQ(bit._getv(), static_cast<unsigned>(c.code));
  }
}
