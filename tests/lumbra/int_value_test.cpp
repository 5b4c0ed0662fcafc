// The integer value: signed comparisons, wrapping arithmetic, and the
// report line of every operation it does not support.
#include <climits>
#include <set>
#include <string>

#include "tests/lumbra/logic_value_cases.h"

using namespace logic_cases;

namespace {

// Checks IntValue as a signed 32-bit number behind the Value interface it shares with the bit and
// the vector. Tables of rows hold an operation, its operands and the expected outcome, and a loop
// runs each row on a fresh value with standard output captured where reports matter. The outcomes
// fall into three groups: operations that compute silently, two that compute and still report, and
// the rest, which report and leave the integer as it was.
IntValue intOf(int x) {
  IntValue value;
  value.SetInt(static_cast<unsigned>(x));
  return value;
}

// Builds the complete line with its newline. Tests compare for equality, so a second report or a
// missing one fails just as a wrong text does.
std::string notValid(const std::string& context) {
  return "ERROR 205 Not a valid operation: " + context + "\n";
}

}  // namespace

TEST(IntValue, Basics) {
  // A new value starts at zero. It has no unknown bits, so it counts as binary from the start.
  IntValue value;
  EXPECT_EQ(value.GetInt(), 0);
  EXPECT_EQ(value.Kind(), 2);
  EXPECT_EQ(value.GetWidth(), 32);
  EXPECT_TRUE(value.IsBinary());
  EXPECT_TRUE(value.HasNoX());
  EXPECT_FALSE(value.IsAllX());
  struct Case {
    unsigned set;
    int integer;
    const char* printed;
  } cases[] = {
      {0, 0, "0"},
      {5, 5, "5"},
      {static_cast<unsigned>(-5), -5, "-5"},
      {0x7fffffffu, INT_MAX, "2147483647"},
      {0x80000000u, INT_MIN, "-2147483648"},
      {0xffffffffu, -1, "-1"},
  };
  for (const Case& c : cases) {
    // SetInt takes an unsigned pattern and GetInt reads the same 32 bits as signed: 0x80000000
    // comes back as INT_MIN, and 0xffffffff as -1. Printing follows the signed reading.
    value.SetInt(c.set);
    EXPECT_EQ(value.GetInt(), c.integer);
    EXPECT_EQ(value._getValInt(), c.integer);
    EXPECT_EQ(printed(value), c.printed);
  }
}

// Assign, Buf and SetValue take the other value's integer.
TEST(IntValue, CopiesTheInteger) {
  ParValue five = vectorOf("101");
  IntValue seven = intOf(7);
  // The constructor takes a four-valued code, not a number: 2 is the bit one and 4 is z. The first
  // converts to the integer 1. The second has no integer, so BitValue::GetInt reports that and
  // returns 2, which is then copied like any other number.
  BitValue one(2), high(4);
  struct Case {
    const Value* from;
    int integer;
    const char* output;
  } cases[] = {
      {&five, 5, ""},
      {&seven, 7, ""},
      {&one, 1, ""},
      {&high, 2, "ERROR 205 Not a valid operation: BitValue::GetInt(): can't return int\n"},
  };
  for (const Case& c : cases) {
    // Each way of copying gets its own target, and each must produce the report exactly once, so
    // the source may be converted only once per copy.
    IntValue a, b, s;
    // The inner check compares addresses: Assign returns the object itself, which lets calls be
    // chained.
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(&a.Assign(*c.from), &a); }), c.output);
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(&b.Buf(*c.from), &b); }), c.output);
    EXPECT_EQ(stdoutOf([&] { s.SetValue(*c.from); }), c.output);
    EXPECT_EQ(a.GetInt(), c.integer);
    EXPECT_EQ(b.GetInt(), c.integer);
    EXPECT_EQ(s.GetInt(), c.integer);
  }
}

// Signed, where the vector compares unsigned.
TEST(IntValue, CompareSigned) {
  struct Case {
    int a, b;
    bool eq, neq, gt, lt, ge, le;
  } cases[] = {
      {3, 3, true, false, false, false, true, true},
      {-1, 1, false, true, false, true, false, true},
      {INT_MIN, INT_MAX, false, true, false, true, false, true},
      {7, -7, false, true, true, false, true, false},
  };
  for (const Case& c : cases) {
    IntValue a = intOf(c.a);
    // The right side is given once as a vector and once as an integer, and both must compare
    // alike. For 7 against -7 the vector holds 0xfffffff9; read as unsigned it would be larger
    // than 7, but the expected answer is that 7 is greater.
    ParValue vector;
    vector.SetInt(static_cast<unsigned>(c.b));
    IntValue integer = intOf(c.b);
    for (const Value* other : {static_cast<const Value*>(&vector), static_cast<const Value*>(&integer)}) {
      EXPECT_EQ(a.IsEq(*other), c.eq) << c.a << " " << c.b;
      EXPECT_EQ(a.IsNeq(*other), c.neq) << c.a << " " << c.b;
      EXPECT_EQ(a.IsGt(*other), c.gt) << c.a << " " << c.b;
      EXPECT_EQ(a.IsLt(*other), c.lt) << c.a << " " << c.b;
      EXPECT_EQ(a.IsGe(*other), c.ge) << c.a << " " << c.b;
      EXPECT_EQ(a.IsLe(*other), c.le) << c.a << " " << c.b;
    }
  }
}

// Arithmetic wraps at 32 bits and always returns this value.
TEST(IntValue, Arithmetic) {
  // Edge rows: 65536 * 65536 is 2 to the 32nd, whose low 32 bits are 0. INT_MAX + 1 wraps to
  // INT_MIN, and INT_MIN negated or multiplied by -1 stays INT_MIN. Plain signed arithmetic would
  // be undefined in C++ for these. Neg(v) overwrites the old 9 with the negated operand, while
  // Neg() negates the value's own number.
  struct Case {
    const char* name;
    Value* (*op)(IntValue& x, const Value& y);
    int x, y, expected;
  } cases[] = {
      {"Add", [](IntValue& x, const Value& y) { return x.Add(y); }, 2, 3, 5},
      {"Add", [](IntValue& x, const Value& y) { return x.Add(y); }, -2, 1, -1},
      {"Add", [](IntValue& x, const Value& y) { return x.Add(y); }, INT_MAX, 1, INT_MIN},
      {"Mul", [](IntValue& x, const Value& y) { return x.Mul(y); }, -3, 7, -21},
      {"Mul", [](IntValue& x, const Value& y) { return x.Mul(y); }, 65536, 65536, 0},
      {"Mul", [](IntValue& x, const Value& y) { return x.Mul(y); }, INT_MIN, -1, INT_MIN},
      {"Neg(v)", [](IntValue& x, const Value& y) { return &x.Neg(y); }, 9, 4, -4},
      {"Neg(v)", [](IntValue& x, const Value& y) { return &x.Neg(y); }, 9, INT_MIN, INT_MIN},
      {"Neg()", [](IntValue& x, const Value& y) { return x.Neg(); }, 9, 0, -9},
      {"Neg()", [](IntValue& x, const Value& y) { return x.Neg(); }, INT_MIN, 0, INT_MIN},
  };
  for (const Case& c : cases) {
    IntValue x = intOf(c.x);
    // The pointer returned must be x itself, and no text may be printed, even when the result
    // wraps.
    std::string output = stdoutOf([&] { EXPECT_EQ(c.op(x, intOf(c.y)), &x) << c.name; });
    EXPECT_EQ(output, "") << c.name;
    EXPECT_EQ(x.GetInt(), c.expected) << c.name << " " << c.x << " " << c.y;
  }
}

TEST(IntValue, BitwiseInvertAndConjunction) {
  // Inv with an operand and And with an operand both print the report and still store a result, so
  // the report does not mean the value is unchanged. Inv ignores the old 0x0ff0 and stores ~0x0f,
  // which is 0xfffffff0. And with 0x3c then leaves 0x30.
  IntValue x = intOf(0x0ff0);
  EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(&x.Inv(intOf(0x0f)), &x); }),
            notValid("IntValue::Inv(const Value& val)"));
  EXPECT_EQ(x.GetInt(), ~0x0f);
  EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(&x.And(intOf(0x3c)), &x); }),
            notValid("IntValue::And(const Value& val)"));
  EXPECT_EQ(x.GetInt(), 0x30);
}

TEST(IntValue, Bits) {
  // The pattern has bits 0, 2 and 31 set. Reading one bit gives code 2 for a one and 1 for a zero.
  // An index outside 0 to 31, negative ones included, gives 3 and a capital X without a report.
  // Such an index has to be caught before any shift, since shifting by 32 or by a negative count
  // is undefined.
  IntValue x = intOf(static_cast<int>(0x80000005u));
  struct Case {
    int bit;
    int val4;
    char char4;
  } cases[] = {{0, 2, '1'}, {1, 1, '0'}, {2, 2, '1'}, {30, 1, '0'}, {31, 2, '1'},
               {32, 3, 'X'}, {-1, 3, 'X'}, {INT_MIN, 3, 'X'}};
  for (const Case& c : cases) {
    EXPECT_EQ(stdoutOf([&] {
                EXPECT_EQ(x.GetVal4(c.bit), c.val4) << c.bit;
                EXPECT_EQ(x.GetChar4(c.bit), c.char4) << c.bit;
              }),
              "");
  }
}

// Whole-value codes and planes have no meaning for an integer: each is
// reported and gives a fixed answer.
TEST(IntValue, FixedAnswers) {
  IntValue x = intOf(6);
  // These reads take no bit index, unlike the reads of single bits, which work silently. The
  // answers do not depend on the stored 6. GetChar4 without an index returns the number 3, not a
  // letter, so its result is compared as an int.
  struct Case {
    const char* context;
    int (*read)(const IntValue&);
    int answer;
  } cases[] = {
      {"IntValue::GetVal4()", [](const IntValue& v) { return v.GetVal4(); }, 3},
      {"IntValue::GetChar4()", [](const IntValue& v) { return static_cast<int>(v.GetChar4()); }, 3},
      {"IntValue::GetVal8()", [](const IntValue& v) { return v.GetVal8(); }, 3},
      {"IntValue::_getv1()", [](const IntValue& v) { return static_cast<int>(v._getv1()); }, 0},
      {"IntValue::_getv0()", [](const IntValue& v) { return static_cast<int>(v._getv0()); }, 1},
      {"IntValue::_getv()", [](const IntValue& v) { return static_cast<int>(v._getv()); }, 0},
      {"IntValue::ZgateStatus(const Value& v)",
       [](const IntValue& v) { return v.ZgateStatus(BitValue(4)); }, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(c.read(x), c.answer) << c.context; }), notValid(c.context));
  EXPECT_EQ(x.GetInt(), 6);
}

// Every other operation is reported with its own text and changes nothing.
TEST(IntValue, UnsupportedOperationsReport) {
  struct Case {
    const char* context;
    // One signature serves every row, so each lambda receives two operands and uses as many as its
    // operation needs.
    void (*op)(IntValue& x, const Value& a, const Value& b);
    bool returnsThis;
  } cases[] = {
      {"IntValue::Inv()", [](IntValue& x, const Value&, const Value&) { x.Inv(); }, true},
      {"IntValue::And()", [](IntValue& x, const Value&, const Value&) { x.And(); }, true},
      {"IntValue::Nand(const Value& val)", [](IntValue& x, const Value& a, const Value&) { x.Nand(a); }, true},
      {"IntValue::Nand()", [](IntValue& x, const Value&, const Value&) { x.Nand(); }, true},
      {"IntValue::Or(const Value& val)", [](IntValue& x, const Value& a, const Value&) { x.Or(a); }, true},
      {"IntValue::Or()", [](IntValue& x, const Value&, const Value&) { x.Or(); }, true},
      {"IntValue::Nor(const Value& val)", [](IntValue& x, const Value& a, const Value&) { x.Nor(a); }, true},
      {"IntValue::Nor()", [](IntValue& x, const Value&, const Value&) { x.Nor(); }, true},
      {"IntValue::Xor(const Value& val1, const Value& val2)",
       [](IntValue& x, const Value& a, const Value& b) { x.Xor(a, b); }, true},
      {"IntValue::Xor()", [](IntValue& x, const Value&, const Value&) { x.Xor(); }, true},
      {"IntValue::Trien(const Value& valEn, const Value& valIn)",
       [](IntValue& x, const Value& a, const Value& b) { x.Trien(a, b); }, true},
      {"IntValue::Trienb(const Value& valEn, const Value& valIn)",
       [](IntValue& x, const Value& a, const Value& b) { x.Trienb(a, b); }, true},
      {"IntValue::InvTrien(const Value& valEn, const Value& valIn)",
       [](IntValue& x, const Value& a, const Value& b) { x.InvTrien(a, b); }, true},
      {"IntValue::InvTrienb(const Value& valEn, const Value& valIn)",
       [](IntValue& x, const Value& a, const Value& b) { x.InvTrienb(a, b); }, true},
      {"IntValue::Zgate(const Value& val1)", [](IntValue& x, const Value& a, const Value&) { x.Zgate(a); }, true},
      {"IntValue::ShiftLeft()", [](IntValue& x, const Value& a, const Value&) { x.ShiftLeft(a, 1); }, true},
      {"IntValue::ShiftRight()", [](IntValue& x, const Value& a, const Value&) { x.ShiftRight(a, 1); }, true},
      {"IntValue::CompGt()", [](IntValue& x, const Value& a, const Value& b) { x.CompGt(a, b); }, true},
      {"IntValue::CompGe()", [](IntValue& x, const Value& a, const Value& b) { x.CompGe(a, b); }, true},
      {"IntValue::CompLt()", [](IntValue& x, const Value& a, const Value& b) { x.CompLt(a, b); }, true},
      {"IntValue::CompLe()", [](IntValue& x, const Value& a, const Value& b) { x.CompLe(a, b); }, true},
      {"IntValue::CompEq()", [](IntValue& x, const Value& a, const Value& b) { x.CompEq(a, b); }, true},
      {"IntValue::CompNeq()", [](IntValue& x, const Value& a, const Value& b) { x.CompNeq(a, b); }, true},
      {"IntValue::Mux21()", [](IntValue& x, const Value& a, const Value& b) { x.Mux21(a, b, b); }, true},
      {"IntValue::Mux41()", [](IntValue& x, const Value& a, const Value& b) { x.Mux41(a, a, b, b, a, b); }, true},
      {"IntValue::SetVal4()", [](IntValue& x, const Value&, const Value&) { x.SetVal4(2, 0); }, false},
      {"IntValue::SetVal4()", [](IntValue& x, const Value&, const Value&) { x.SetVal4(1); }, false},
      {"IntValue::SetVal8()", [](IntValue& x, const Value&, const Value&) { x.SetVal8(2); }, false},
      {"IntValue::SetWidth()", [](IntValue& x, const Value&, const Value&) { x.SetWidth(4); }, false},
  };
  IntValue a = intOf(3), b = intOf(12);
  for (const Case& c : cases) {
    // A fresh -77 for each row keeps an operation that changes the value from affecting the next
    // row. Both integer and width are checked afterwards, so SetWidth(4) must leave 32.
    IntValue x = intOf(-77);
    EXPECT_EQ(stdoutOf([&] { c.op(x, a, b); }), notValid(c.context));
    EXPECT_EQ(x.GetInt(), -77) << c.context;
    EXPECT_EQ(x.GetWidth(), 32) << c.context;
  }
  // The unsupported gates return this value, so calls chain on it.
  IntValue x = intOf(5);
  // The chain ends at the address of x only if each call returns a reference to the same object; a
  // copy at any step would have another address. The three report lines are captured and dropped
  // here, since the rows above already compare such texts.
  stdoutOf([&] { EXPECT_EQ(&x.Or(a).Xor().CompEq(a, b), &x); });
}

// The report texts are data: each names an IntValue operation, once.
TEST(IntValue, ReportTexts) {
  // Names and texts are collected in separate sets, so a repeated text is caught even under a
  // different name.
  std::set<std::string> names, texts;
  int count = 0;
// The list file expands this macro once per entry, straight into the test body, so each entry runs
// its own checks. A search backwards from position 0 can match only at the start, which makes the
// rfind line a test for the prefix.
#define INT_VALUE_REPORT(name, text)                                     \
  ++count;                                                               \
  EXPECT_TRUE(names.insert(#name).second) << #name;                      \
  EXPECT_TRUE(texts.insert(text).second) << text;                        \
  EXPECT_EQ(std::string(text).rfind("IntValue::", 0), 0u) << text;      \
  EXPECT_EQ(std::string(text).back(), ')') << text;
#include "LUMBRA/int_value_reports.def"
#undef INT_VALUE_REPORT
  EXPECT_EQ(static_cast<int>(texts.size()), count);
}
