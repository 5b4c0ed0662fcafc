// The expression objects through the access functions: what each keeps, the
// widths of operations and the values of constant expressions.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "LUMBRA/expressions.h"
#include "tests/lumbra/object_cases.h"

using namespace objectcases;

using LumbraExpressions = LumbraObjectTest;

namespace {

// The type has to be set before the value, because a constant picks its storage format from the
// type when the value is put, and keeps nothing without a known type. The text goes in tagged as
// decimal even for binary or hex digits; the type decides how they are read.
VObject* constant(int constType, int size, const char* text) {
  VObject* c = vpi_create(vpiConstant);
  vpi_put_int(vpiConstType, c, constType);
  vpi_put_int(vpiSize, c, size);
  VpiValue value;
  value.format = vpiDecStrVal;
  value.value.str = const_cast<char*>(text);
  vpi_put_value(c, &value, nullptr, vpiNoDelay);
  return c;
}

VObject* decimal(const char* text, int size = 32) { return constant(vpiDecConst, size, text); }

VObject* real(double number) {
  VObject* c = vpi_create(vpiConstant);
  vpi_put_int(vpiConstType, c, vpiRealConst);
  VpiValue value;
  value.format = vpiRealVal;
  value.value.real = number;
  vpi_put_value(c, &value, nullptr, vpiNoDelay);
  return c;
}

// An operand of a given width and no value.
VObject* sized(int size) {
  VObject* c = vpi_create(vpiConstant);
  vpi_put_int(vpiSize, c, size);
  return c;
}

// Operands are added in the order given, and that order carries meaning: left and right of a
// subtraction, count and body of a replication, or condition and branches.
VObject* operation(int opType, std::vector<VObject*> operands) {
  VObject* op = vpi_create(vpiOperation);
  vpi_put_int(vpiOpType, op, opType);
  for (VObject* operand : operands) vpi_add_handle(vpiOperand, op, operand);
  return op;
}

// The default format asks the object for the format it holds, and the answer comes back in
// value.format, with vpiSuppressVal for no value. The pointer is cleared first so that it is never
// left uninitialised.
VpiValue valueOf(VObject* object, int format = vpiObjTypeVal) {
  VpiValue value;
  value.format = format;
  value.value.vector = nullptr;
  vpi_get_value(object, &value);
  return value;
}

}  // namespace

TEST_F(LumbraExpressions, EveryClassKeepsItsFields) {
  // The pairs after lbParenthesized are a written value and what reads back. The flag keeps one
  // bit, so 2 reads as 0 and 3 as 1.
  std::vector<ClassCase> cases = {
      {vpiConstant, "VConstant", vpiConstant,
       {{vpiSize, 0}, {vpiConstType, vpiUndefined}, {lbParenthesized, 0, {{1, 1}, {2, 0}, {3, 1}, {0, 0}}}}, {}, {},
       {}},
      {vpiOperation, "VOperation", vpiOperation, {{vpiOpType, vpiUndefined}, {lbParenthesized, 0, {{1, 1}, {0, 0}}}},
       {}, {}, {{vpiOperand, false}}},
      {vpiSysFuncCall, "VSysFuncCall", vpiSysFuncCall, {{lbParenthesized, 0, {{1, 1}, {0, 0}}}}, {vpiName}, {},
       {{vpiArgument, true}}},
      {vpiFuncCall, "VFuncCall", vpiFuncCall, {{lbParenthesized, 0, {{1, 1}, {0, 0}}}}, {vpiName}, {vpiFunction},
       {{vpiArgument, false}}},
  };
  // Reading the width of an operation whose operator is not yet set prints
  // its notice (tested below).
  testing::internal::CaptureStdout();
  for (const ClassCase& c : cases) checkClass(c);
  testing::internal::GetCapturedStdout();
}

// Seven signed bits hold -64 to 63, and larger values wrap by 128: 64 reads as -64, 0x45 (69) as
// 69 - 128 = -59, and 0x180 (3 * 128) as 0.
TEST_F(LumbraExpressions, TheValueFormatWordKeepsSevenSignedBits) {
  auto* op = static_cast<VExpression*>(vpi_create(vpiOperation));
  EXPECT_EQ(op->getValueFormat(), -1);
  struct Case {
    int written;
    int read;
  } cases[] = {{vpiVectorVal, vpiVectorVal}, {63, 63}, {64, -64}, {0x45, -59}, {0x180, 0}, {-1, -1}};
  for (const Case& c : cases) {
    op->setValueFormat(c.written);
    EXPECT_EQ(op->getValueFormat(), c.read) << c.written;
    EXPECT_EQ(vpi_get(lbParenthesized, op), 0) << "the flag beside it is untouched";
  }
  // The last case left the format at -1, with its seven bits all set, so this checks the other
  // direction: writing the flag must not disturb its neighbour.
  vpi_put_int(lbParenthesized, op, 1);
  EXPECT_EQ(op->getValueFormat(), -1);
  EXPECT_EQ(vpi_create(vpiConstant)->getValueFormat(), vpiVectorVal);
}

// Four rules are covered. Arithmetic, bitwise, list and min:typ:max operators take the widest
// operand; a concatenation takes the sum; shifts, minus and bitwise negation take the first
// operand; comparisons, logical operators, reductions and edges are one bit. A conditional ignores
// its condition, so {9, 4, 2} gives 4, and it is 0 without its branches.
TEST_F(LumbraExpressions, OperationWidths) {
  struct Case {
    int opType;
    std::vector<int> sizes;
    int size;
  } cases[] = {
      {vpiAddOp, {4, 8}, 8},        {vpiSubOp, {8, 4}, 8},         {vpiMultOp, {3, 5, 7}, 7},
      {vpiAddOp, {}, 0},            {vpiBitXnorOp, {2, 9}, 9},     {vpiListOp, {1, 12, 3}, 12},
      {vpiMinTypMaxOp, {4, 6, 5}, 6}, {vpiConcatOp, {3, 5}, 8},    {vpiConcatOp, {}, 0},
      {vpiConditionOp, {1, 4, 6}, 6}, {vpiConditionOp, {9, 4, 2}, 4}, {vpiConditionOp, {1}, 0},
      {vpiMinusOp, {5}, 5},         {vpiBitNegOp, {7, 1}, 7},      {vpiLShiftOp, {8, 32}, 8},
      {vpiRShiftOp, {3, 40}, 3},    {vpiMinusOp, {}, 0},           {vpiEqOp, {8, 16}, 1},
      {vpiNotOp, {8}, 1},           {vpiUnaryXorOp, {8}, 1},       {vpiLogAndOp, {8, 8}, 1},
      {vpiEventOrOp, {1, 1}, 1},    {vpiNullOp, {}, 1},            {vpiPosedgeOp, {1}, 1},
      {vpiNegedgeOp, {1}, 1},       {vpiCaseNeqOp, {2, 2}, 1},
  };
  for (const Case& c : cases) {
    std::vector<VObject*> operands;
    for (int size : c.sizes) operands.push_back(sized(size));
    EXPECT_EQ(vpi_get(vpiSize, operation(c.opType, operands)), c.size) << "operator " << c.opType;
  }
  // A replication multiplies the value of its first operand, not that operand's width, by the
  // width of the second: 4 * 2 = 8.
  EXPECT_EQ(vpi_get(vpiSize, operation(vpiMultiConcatOp, {decimal("4"), sized(2)})), 8) << "{4{b}}";
  EXPECT_EQ(vpi_get(vpiSize, operation(vpiMultiConcatOp, {sized(3), sized(2)})), 0) << "a count without a value";
  EXPECT_EQ(vpi_get(vpiSize, operation(vpiMultiConcatOp, {decimal("-4"), sized(2)})), 0) << "no negative width";
  EXPECT_EQ(vpi_get(vpiSize, operation(vpiMultiConcatOp, {decimal("2147483647"), sized(2)})), 2147483647)
      << "held to the integer range";
  // The sum of a concatenation is held at the same limit as the product above, instead of wrapping
  // to a negative width.
  EXPECT_EQ(vpi_get(vpiSize, operation(vpiConcatOp, {sized(2147483647), sized(2147483647)})), 2147483647);
  // Nested: {a, b} + 4'b1010 is as wide as the concatenation.
  VObject* nested = operation(vpiAddOp, {operation(vpiConcatOp, {sized(3), sized(5)}), sized(4)});
  EXPECT_EQ(vpi_get(vpiSize, nested), 8);
}

TEST_F(LumbraExpressions, AnUnknownOperatorHasNoWidthAndSaysSo) {
  // Three operator codes for which no width rule exists, the unset default among them.
  for (int opType : {int(vpiUndefined), 0, 41}) {
    VObject* op = operation(opType, {sized(4)});
    vpi_put_str(vpiFile, op, "a.v");
    vpi_put_int(vpiLineNo, op, 7);
    testing::internal::CaptureStdout();
    EXPECT_EQ(vpi_get(vpiSize, op), 0);
    std::string output = testing::internal::GetCapturedStdout();
    std::string head = "!!! VOperation::getSize: _subType = " + std::to_string(opType) + "\n  Object = ";
    // Only the start and the end of the notice are compared; what it prints for the object itself
    // is left open.
    EXPECT_EQ(output.substr(0, head.size()), head);
    std::string tail = "\n  In file a.v, line 7\n";
    // Without this stop, a shorter output would make the unsigned subtraction below wrap, and
    // substr would throw instead of failing the check.
    ASSERT_GE(output.size(), tail.size());
    EXPECT_EQ(output.substr(output.size() - tail.size()), tail);
  }
}

// Results wrap in 32 bits: 65536 * 65536 is 2^32 and gives 0. Division truncates toward zero and
// the remainder takes the sign of the left operand, so -7 / 2 is -3 and -7 % 2 is -1. Shift counts
// use their low five bits: 33 acts as 1, -31 as 1 and -1 as 31. A right shift keeps the sign.
// Dividing INT32_MIN by -1 must give INT32_MIN, as the true quotient does not fit.
TEST_F(LumbraExpressions, IntegerArithmetic) {
  struct Case {
    int opType;
    const char* a;
    const char* b;
    int result;
  } cases[] = {
      {vpiSubOp, "7", "9", -2},           {vpiAddOp, "2147483647", "1", INT32_MIN},
      {vpiMultOp, "65536", "65536", 0},   {vpiDivOp, "7", "2", 3},
      {vpiDivOp, "-7", "2", -3},          {vpiModOp, "-7", "2", -1},
      {vpiModOp, "7", "-2", 1},           {vpiDivOp, "-2147483648", "-1", INT32_MIN},
      {vpiModOp, "-2147483648", "-1", 0}, {vpiRShiftOp, "-8", "1", -4},
      {vpiLShiftOp, "1", "33", 2},        {vpiLShiftOp, "1", "31", INT32_MIN},
      {vpiRShiftOp, "16", "-1", 0},       {vpiLShiftOp, "1", "-31", 2},
      {vpiEqOp, "3", "3", 1},             {vpiCaseEqOp, "3", "4", 0},
      {vpiNeqOp, "3", "4", 1},            {vpiCaseNeqOp, "3", "3", 0},
      {vpiGtOp, "4", "3", 1},             {vpiGeOp, "3", "3", 1},
      {vpiLtOp, "-1", "0", 1},            {vpiLeOp, "1", "0", 0},
      {vpiLogAndOp, "2", "4", 1},         {vpiLogAndOp, "0", "4", 0},
      {vpiLogOrOp, "0", "0", 0},          {vpiLogOrOp, "0", "-3", 1},
      {vpiBitAndOp, "12", "10", 8},       {vpiBitOrOp, "12", "10", 14},
      {vpiBitXorOp, "12", "10", 6},       {vpiBitXnorOp, "12", "10", ~6},
  };
  for (const Case& c : cases) {
    VpiValue v = valueOf(operation(c.opType, {decimal(c.a), decimal(c.b)}));
    EXPECT_EQ(v.format, vpiIntVal) << c.a << " op " << c.opType << " " << c.b;
    EXPECT_EQ(v.value.integer, c.result) << c.a << " op " << c.opType << " " << c.b;
  }
  // Mixed widths still compute in 32 bits; based texts become integers.
  VObject* sum = operation(vpiAddOp, {constant(vpiBinaryConst, 4, "1010"), constant(vpiHexConst, 8, "FF")});
  EXPECT_EQ(vpi_get(vpiSize, sum), 8);
  // 10 + 255 = 265 needs nine bits although the operation reports a width of 8: the computed value
  // is not cut to that width.
  EXPECT_EQ(valueOf(sum, vpiIntVal).value.integer, 265);
}

// With real operands a comparison also answers as a real, 1.0 or 0.0. Modulus, case equality,
// logical and, shift and xnor are not computed for reals: they give 0.0 in real format, even for 1
// && 1, rather than no value.
TEST_F(LumbraExpressions, RealArithmetic) {
  struct Case {
    int opType;
    double a;
    double b;
    double result;
  } cases[] = {
      {vpiAddOp, 1.5, 2, 3.5},     {vpiSubOp, 1.5, 2, -0.5},  {vpiMultOp, 1.5, 2, 3.0},  {vpiDivOp, 3, 2, 1.5},
      {vpiEqOp, 1.5, 1.5, 1.0},    {vpiNeqOp, 1.5, 1.5, 0.0}, {vpiGtOp, 2, 1.5, 1.0},    {vpiGeOp, 1.5, 1.5, 1.0},
      {vpiLtOp, 1, 1.5, 1.0},      {vpiLeOp, 2, 1.5, 0.0},    {vpiModOp, 2.5, 2, 0.0},   {vpiCaseEqOp, 1, 1, 0.0},
      {vpiLogAndOp, 1, 1, 0.0},    {vpiLShiftOp, 1, 1, 0.0},  {vpiBitXnorOp, 1, 1, 0.0},
  };
  for (const Case& c : cases) {
    VpiValue v = valueOf(operation(c.opType, {real(c.a), real(c.b)}));
    EXPECT_EQ(v.format, vpiRealVal) << c.a << " op " << c.opType << " " << c.b;
    // Exact comparison works here because these operands and results are all exactly representable
    // in binary.
    EXPECT_EQ(v.value.real, c.result) << c.a << " op " << c.opType << " " << c.b;
  }
  VpiValue mixed = valueOf(operation(vpiAddOp, {real(1.5), decimal("2")}));
  EXPECT_EQ(mixed.format, vpiRealVal) << "one real operand makes the sum real";
  EXPECT_EQ(mixed.value.real, 3.5);
  // Each ordered comparison with NaN is false, so "not greater or equal" turns out true. Rewriting
  // the operator as a plain less-than would change this result to 0.0.
  VpiValue nan = valueOf(operation(vpiLtOp, {real(std::nan("")), real(1)}));
  EXPECT_EQ(nan.value.real, 1.0) << "less than is not greater or equal";
}

// Having no value is reported through the format, not as an error. It covers unary operators,
// concatenations, conditionals, a zero divisor, a missing operand, and operands that have no value
// themselves, such as a net or a call.
TEST_F(LumbraExpressions, WhatHasNoValue) {
  VObject* x = decimal("5");
  struct Case {
    const char* what;
    VObject* expr;
  } cases[] = {
      {"-x", operation(vpiMinusOp, {x})},
      {"!x", operation(vpiNotOp, {x})},
      {"&x", operation(vpiUnaryAndOp, {x})},
      {"{x, x}", operation(vpiConcatOp, {x, x})},
      {"x ? x : x", operation(vpiConditionOp, {x, x, x})},
      {"x / 0", operation(vpiDivOp, {x, decimal("0")})},
      {"x % 0", operation(vpiModOp, {x, decimal("0")})},
      {"x + a net", operation(vpiAddOp, {x, vpi_create(vpiNet)})},
      {"x +", operation(vpiAddOp, {x})},
      {"a call + x", operation(vpiAddOp, {vpi_create(vpiSysFuncCall), x})},
      {"a function call", vpi_create(vpiFuncCall)},
      {"(:2:)", operation(vpiMinTypMaxOp, {x})},
  };
  for (const Case& c : cases) EXPECT_EQ(valueOf(c.expr).format, vpiSuppressVal) << c.what;
  // The second operand's value is passed through unchanged, so it keeps its decimal text format
  // where computed results are integers. This is also why the single-operand form above has
  // nothing to give.
  VpiValue typical = valueOf(operation(vpiMinTypMaxOp, {decimal("1"), decimal("2"), decimal("3")}));
  EXPECT_EQ(typical.format, vpiDecStrVal);
  EXPECT_STREQ(typical.value.str, "2") << "the typical value";
}

TEST_F(LumbraExpressions, AnOperationComputesFromItsOperandsEachTime) {
  VObject* a = decimal("7");
  VObject* sum = operation(vpiAddOp, {a, decimal("1")});
  EXPECT_EQ(valueOf(sum).value.integer, 8);
  VpiValue seven;
  seven.format = vpiDecStrVal;
  seven.value.str = const_cast<char*>("70");
  // The operand changes after the sum was already read once; 70 + 1 = 71 shows that the first
  // result, 8, was not cached.
  vpi_put_value(a, &seven, nullptr, vpiNoDelay);
  EXPECT_EQ(valueOf(sum).value.integer, 71);
  // A value put into an operation goes to every operand.
  VObject* left = decimal("1");
  VObject* right = decimal("2");
  VObject* op = operation(vpiSubOp, {left, right});
  seven.value.str = const_cast<char*>("9");
  // Both operands become 9, so the operation then reads as 9 - 9 = 0 and not as the 9 that was put
  // in.
  vpi_put_value(op, &seven, nullptr, vpiNoDelay);
  EXPECT_STREQ(valueOf(left).value.str, "9");
  EXPECT_STREQ(valueOf(right).value.str, "9");
  EXPECT_EQ(valueOf(op).value.integer, 0);
}

TEST_F(LumbraExpressions, ConstantsKeepTheirValueInTheFormatOfTheirType) {
  struct Case {
    int constType;
    int format;
  } cases[] = {{vpiDecConst, vpiDecStrVal}, {vpiBinaryConst, vpiBinStrVal}, {vpiOctConst, vpiOctStrVal},
               {vpiHexConst, vpiHexStrVal}, {vpiStringConst, vpiStringVal}};
  for (const Case& c : cases) {
    char text[] = "10x1";
    VObject* k = constant(c.constType, 4, text);
    // Overwriting the caller's array after the put tells a copied text from a kept pointer, which
    // would now read "00x1".
    text[0] = '0';
    VpiValue v = valueOf(k);
    EXPECT_EQ(v.format, c.format) << c.constType;
    EXPECT_STREQ(v.value.str, "10x1") << "its own copy, whatever the caller does with the text";
  }
  VpiValue r = valueOf(real(2.75));
  EXPECT_EQ(r.format, vpiRealVal);
  EXPECT_EQ(r.value.real, 2.75);
  // A record holding a number is never read as a text: it is written out.
  VObject* k = vpi_create(vpiConstant);
  // The record holds an integer while the type asks for text, so the union must be read by the
  // record's format. Taking the 42 as a pointer would be a wild read.
  vpi_put_int(vpiConstType, k, vpiDecConst);
  vpi_put_int(vpiSize, k, 8);
  VpiValue number;
  number.format = vpiIntVal;
  number.value.integer = 42;
  vpi_put_value(k, &number, nullptr, vpiNoDelay);
  EXPECT_STREQ(valueOf(k).value.str, "42");
  vpi_put_int(vpiConstType, k, vpiRealConst);
  // The type in force at the time of the put decides the storage, so after the switch to real the
  // same record has to be put again to be kept as 42.0.
  vpi_put_value(k, &number, nullptr, vpiNoDelay);
  EXPECT_EQ(valueOf(k).value.real, 42.0);
  vpi_put_int(vpiConstType, k, vpiHexConst);
  VpiValue none;
  none.format = vpiHexStrVal;
  none.value.str = nullptr;
  // A null text is stored as an empty string; EXPECT_STREQ would tell a null pointer from "", so
  // readers get a pointer they can use.
  vpi_put_value(k, &none, nullptr, vpiNoDelay);
  EXPECT_STREQ(valueOf(k).value.str, "") << "no digits at all";
}

// The storage format is chosen by the constant's type, so a type outside the known ones leaves no
// format to store in. The notice comes at the put, not at a later read, and the constant goes on
// reporting no value.
TEST_F(LumbraExpressions, AConstantOfNoTypeKeepsNoValueAndSaysSo) {
  for (int constType : {int(vpiUndefined), 0, 7}) {
    VObject* k = vpi_create(vpiConstant);
    vpi_put_int(vpiConstType, k, constType);
    vpi_put_str(vpiFile, k, "b.v");
    vpi_put_int(vpiLineNo, k, 12);
    VpiValue text;
    text.format = vpiDecStrVal;
    text.value.str = const_cast<char*>("3");
    testing::internal::CaptureStdout();
    vpi_put_value(k, &text, nullptr, vpiNoDelay);
    std::string output = testing::internal::GetCapturedStdout();
    std::string head = "!!! VConstant::setValue: _subType = " + std::to_string(constType) + "\n  Object = ";
    EXPECT_EQ(output.substr(0, head.size()), head);
    std::string tail = "\n  In file b.v, line 12\n";
    // Guards the unsigned subtraction in the next check against an output shorter than the
    // expected tail.
    ASSERT_GE(output.size(), tail.size());
    EXPECT_EQ(output.substr(output.size() - tail.size()), tail);
    EXPECT_EQ(valueOf(k).format, vpiSuppressVal);
  }
}

TEST_F(LumbraExpressions, CallsAreAsWideAsWhatTheyCall) {
  VObject* system = vpi_create(vpiSysFuncCall);
  // A system function call has a fixed width of 32, with no name or arguments needed.
  EXPECT_EQ(vpi_get(vpiSize, system), 32);
  VObject* call = vpi_create(vpiFuncCall);
  EXPECT_EQ(vpi_get(vpiSize, call), 0) << "no function";
  VObject* f = vpi_create(vpiFunction);
  vpi_put_str(vpiName, f, "f");
  // A Verilog function returns its value through a variable of its own name, hence a reg "f"
  // inside function "f". The call takes its width from that variable's range: 15 down to 0 is 16
  // bits.
  VObject* result = vpi_create(vpiReg);
  vpi_put_str(vpiName, result, "f");
  vpi_put_handle(vpiLeftRange, result, decimal("15"));
  vpi_put_handle(vpiRightRange, result, decimal("0"));
  vpi_add_handle(vpiReg, f, result);
  vpi_put_handle(vpiFunction, call, f);
  EXPECT_EQ(vpi_get(vpiSize, call), 16);
}
