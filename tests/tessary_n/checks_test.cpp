// The width and type checks: one small design per finding, checked as the
// walk checks it, and the whole output compared (warning lines and internal
// diagnostics).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "LUMBRA/access.h"
#include "LUMBRA/design.h"
#include "tessary_n/checks.h"
#include "tests/lumbra/model_builder.h"

using namespace model;

namespace {

// Gives each test a new current design and a started library. The suppressed numbers and the
// warnings switch live outside the fixture and are reached by reference, so they are reset before
// and after a test; a leftover number would silence a finding that another test expects.
class CheckTest : public ::testing::Test {
protected:
  void SetUp() override {
    setCurrentDesign(new VDesign);
    setLibraryInitialised(true);
    suppressedWarnings().clear();
    noWarnings() = false;
  }
  void TearDown() override {
    suppressedWarnings().clear();
    noWarnings() = false;
    setLibraryInitialised(false);
    setCurrentDesign(nullptr);
  }

  // What checking the pair of the item (target, source, the item as the
  // place) prints.
  static std::string checked(VObject* item) {
    testing::internal::CaptureStdout();
    checkConnectionWidth(vpi_handle(vpiLhs, item), vpi_handle(vpiRhs, item), item);
    // The capture redirects the file descriptor, so text still in the stdio buffer has to be
    // pushed out before the capture is read.
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }
};

struct Case {
  const char* what;
  std::function<VObject*()> build;
  const char* expected;
  std::vector<int> suppressed = {};
};

// Runs the rows within one test and one current design. The suppressed numbers are renewed per
// row, so a row with {19, 180} leaves nothing behind for the next. A mismatch is recorded under
// the row's description and the loop goes on.
void runCases(const std::vector<Case>& cases, std::string (*check)(VObject*)) {
  for (const Case& c : cases) {
    suppressedWarnings().clear();
    for (int n : c.suppressed) suppressedWarnings().insert(n);
    EXPECT_EQ(check(c.build()), c.expected) << c.what;
  }
}

VObject* assignY(int width, VObject* source) { return contAssign(net("y", width), source); }

// The memory has the index range 0 to 15 and a single word object, which stands for the width of
// any element: wordWidth 8 gives the word the range [7:0], and a select such as mem[i] is then 8
// bits wide.
VObject* memoryOf(const char* name, int wordWidth) {
  VObject* memory = ranged(vpi_create(vpiMemory), 0, 15);
  vpi_put_str(vpiName, memory, name);
  vpi_add_handle(vpiMemoryWord, memory, ranged(vpi_create(vpiMemoryWord), wordWidth - 1, 0));
  return memory;
}

}  // namespace

// A wider source gives W19, or W164 if it is a constant whose significant bits fit: 8'h0f needs 4
// bits and fits the 4 of y, 8'h1f needs 5 and does not. A narrower source gives W180, and the
// integer 1 into one bit gives W313. The whole output is compared, so an additional line fails a
// row as well.
TEST_F(CheckTest, OneFindingPerWarning) {
  runCases(
      {
          {"truncation names the source at the assignment's line", [] { return assignY(4, net("a", 8)); },
           "(W19)   t.v, line   2: Expression truncated (from 8 bits to 4 bits): wire [7:0] a;\n"},
          {"extension", [] { return assignY(4, net("a", 2)); },
           "(W180)  t.v, line   2: Expression extended (from 2 bits to 4 bits): wire [1:0] a;\n"},
          {"equal widths", [] { return assignY(4, net("a", 4)); }, ""},
          {"a constant whose high bits are zero",
           [] { return assignY(4, constant(vpiHexConst, 8, "0f")); },
           "(W164)  t.v, line   2: Expression truncated without loss of significant bits (from 8 bits to 4 bits): "
           "8'h0f\n"},
          {"a constant with a fifth significant bit", [] { return assignY(4, constant(vpiHexConst, 8, "1f")); },
           "(W19)   t.v, line   2: Expression truncated (from 8 bits to 4 bits): 8'h1f\n"},
          {"an octal constant of four bits", [] { return assignY(4, constant(vpiOctConst, 8, "17")); },
           "(W164)  t.v, line   2: Expression truncated without loss of significant bits (from 8 bits to 4 bits): "
           "8'o17\n"},
          {"separators are no digits", [] { return assignY(4, constant(vpiBinaryConst, 8, "0000_1111")); },
           "(W164)  t.v, line   2: Expression truncated without loss of significant bits (from 8 bits to 4 bits): "
           "8'b0000_1111\n"},
          {"a binary constant with five significant bits",
           [] { return assignY(4, constant(vpiBinaryConst, 8, "0001_1111")); },
           "(W19)   t.v, line   2: Expression truncated (from 8 bits to 4 bits): 8'b0001_1111\n"},
          {"the integer 1 into one bit", [] { return assignY(1, decimal(1)); },
           "(W313)  t.v, line   2: An integer 1/0 which is 32 bit wide is used as a single bit: 1\n"},
          {"the integer 2 into one bit", [] { return assignY(1, decimal(2)); },
           "(W19)   t.v, line   2: Expression truncated (from 32 bits to 1 bit): 2\n"},
          {"the integer 5 into four bits", [] { return assignY(4, decimal(5)); },
           "(W164)  t.v, line   2: Expression truncated without loss of significant bits (from 32 bits to 4 bits): "
           "5\n"},
          {"the integer 0 into four bits", [] { return assignY(4, decimal(0)); },
           "(W164)  t.v, line   2: Expression truncated without loss of significant bits (from 32 bits to 4 bits): "
           "0\n"},
          {"a negative integer needs all its bits", [] { return assignY(8, decimal(-1)); },
           "(W19)   t.v, line   2: Expression truncated (from 32 bits to 8 bits): -1\n"},
          {"a constant checked as logical",
           [] { return assignY(1, operation(vpiLogAndOp, {net("a"), decimal(1)}, 3)); },
           "(W637)  t.v, line   3: Expected type logical (and not an integer, a real or a vector): 1\n"},
          {"the same with its class warning suppressed",
           [] { return assignY(1, operation(vpiLogAndOp, {net("a"), decimal(1)}, 3)); },
           "(W313)  t.v, line   3: Converting integer to single bit (logical): 1\n", {637}},
          {"a vector under a logical not", [] { return assignY(1, operation(vpiNotOp, {net("b", 8)}, 3)); },
           "(W637)  t.v, line   3: Expected type logical (and not an integer, a real or a vector): wire [7:0] b;\n"},
          {"an equality's narrower second operand; the equality is not compared",
           [] { return assignY(4, operation(vpiEqOp, {net("a", 8), constant(vpiBinaryConst, 4, "0001")}, 3)); },
           "(W180)  t.v, line   3: Expression extended (from 4 bits to 8 bits): 4'b0001\n"},
          {"an equality of equal operands is one bit at its own line",
           [] { return assignY(4, operation(vpiEqOp, {net("a", 8), net("b", 8)}, 3)); },
           "(W180)  t.v, line   3: Expression extended (from 1 bit to 4 bits): a == b\n"},
          {"one finding per reported operand, none for its parents",
           [] {
             // The operands are held against the 4 bits of y: a has 8 and is truncated, b has 4
             // and stays silent, c has 2 and is extended. The sums are not compared after that, or
             // the outer one would add a third finding.
             return assignY(4, operation(vpiAddOp, {operation(vpiAddOp, {net("a", 8), net("b", 4)}, 3), net("c", 2)},
                                         3));
           },
           "(W19)   t.v, line   3: Expression truncated (from 8 bits to 4 bits): wire [7:0] a;\n"
           "(W180)  t.v, line   3: Expression extended (from 2 bits to 4 bits): wire [1:0] c;\n"},
          {"$time into 32 bits", [] { return contAssign(reg("r", 32), sysFuncCall("$time")); },
           "(W19)   t.v, line   2: Expression truncated (from 64 bits to 32 bits): $time\n"},
          {"another system function is an integer", [] { return contAssign(reg("r", 32), sysFuncCall("$random")); },
           ""},
          {"an element of a memory names the statement",
           [] { return assignY(4, select(vpiVarSelect, memoryOf("mem", 8), net("i"))); },
           "(W19)   t.v, line   2: Expression truncated (from 8 bits to 4 bits): assign y = mem[i];\n"},
          {"a memory word itself names the statement too",
           [] {
             VObject* word = ranged(vpi_create(vpiMemoryWord), 1, 0);
             // Parent and index are what the word is written from: the memory supplies m and the
             // decimal supplies [3].
             vpi_put_handle(vpiParent, word, memoryOf("m", 2));
             vpi_put_handle(vpiIndex, word, decimal(3));
             return assignY(4, word);
           },
           "(W180)  t.v, line   2: Expression extended (from 2 bits to 4 bits): assign y = m[3];\n"},
          {"a bit of an integer has no width",
           [] { return assignY(4, select(vpiVarSelect, variable(vpiIntegerVar, "k"), decimal(0))); }, ""},
          {"nor does a target of that kind",
           [] { return contAssign(select(vpiVarSelect, variable(vpiIntegerVar, "k"), decimal(0)), net("a", 8)); },
           ""},
          {"a hierarchical reference has no width", [] { return assignY(8, net("u.x")); }, ""},
          {"nor class", [] { return assignY(1, operation(vpiNotOp, {net("u.x")}, 3)); }, ""},
          {"an escaped name with a dot is a plain name", [] { return assignY(8, net("\\u.x ")); },
           "(W180)  t.v, line   2: Expression extended (from 1 bit to 8 bits): wire \\u.x ;\n"},
          {"a parameter stands for its value",
           [] {
             VObject* p = variable(vpiParameter, "P");
             // The value hangs on the parameter as its right side. Width and text both come from
             // there, so the finding shows 8'hff and not P, and since ff needs all 8 bits it is
             // W19 rather than W164.
             vpi_put_handle(vpiRhs, p, constant(vpiHexConst, 8, "ff"));
             return assignY(4, p);
           },
           "(W19)   t.v, line   2: Expression truncated (from 8 bits to 4 bits): 8'hff\n"},
          {"a real into a vector target",
           [] { return assignY(4, operation(vpiBitAndOp, {net("a", 4), real(2.5)}, 3)); },
           "(W634)  t.v, line   3: Expected type vector (and not a real or an integer): 2.5\n"},
          {"an integer variable into a shift count", [] {
             // A shift count is expected to be an integer, so k passes by its type and its 32 bits
             // are not held against the 4 bits of y.
             return assignY(4, operation(vpiLShiftOp, {net("a", 4), variable(vpiIntegerVar, "k")}, 3));
           }, ""},
          {"a vector shift count", [] { return assignY(4, operation(vpiLShiftOp, {net("a", 4), net("s", 2)}, 3)); },
           "(W633)  t.v, line   3: Expected type integer (and not a real or a vector): wire [1:0] s;\n"},
          {"a time variable where an integer is expected", [] {
             return assignY(4, operation(vpiLShiftOp, {net("a", 4), variable(vpiTimeVar, "t")}, 3));
           }, ""},
          {"a one-bit vector is a logical", [] { return assignY(1, operation(vpiNotOp, {net("b")}, 3)); }, ""},
          {"the conditional's branches", [] {
             return assignY(4, operation(vpiConditionOp, {net("s"), net("a", 4), net("b", 2)}, 3));
           },
           "(W180)  t.v, line   3: Expression extended (from 2 bits to 4 bits): wire [1:0] b;\n"},
          {"a concatenation's operands expect no width", [] {
             // The operands add up to 2 + 3 = 5 bits, and only that sum is compared with y. Held
             // against y one by one, a and b would each give an extension instead.
             return assignY(4, operation(vpiConcatOp, {net("a", 2), net("b", 3)}, 3));
           },
           "(W19)   t.v, line   3: Expression truncated (from 5 bits to 4 bits): {a, b}\n"},
          {"a procedural assignment is checked alike", [] { return pair(vpiAssignment, reg("r", 2), net("a", 3), 4); },
           "(W19)   t.v, line   4: Expression truncated (from 3 bits to 2 bits): wire [2:0] a;\n"},
          {"a finding whose place has no line is dropped", [] { return pair(vpiAssignment, reg("r", 2), net("a", 3), 0); },
           ""},
          {"-w19 with -w180 silences 19", [] { return assignY(4, net("a", 8)); }, "", {19, 180}},
          {"-w180 alone leaves 19", [] { return assignY(4, net("a", 8)); },
           "(W19)   t.v, line   2: Expression truncated (from 8 bits to 4 bits): wire [7:0] a;\n", {180}},
      },
      checked);
}

// These messages carry no W number. They can stand alone or come before a regular finding, so the
// rows pin the order of both.
TEST_F(CheckTest, InternalDiagnostics) {
  runCases(
      {
          {"an object that is no expression",
           [] {
             VObject* port = vpi_create(vpiPort);
             vpi_put_handle(vpiLowConn, port, net("p"));
             return assignY(4, operation(vpiAddOp, {port, net("a", 4)}, 3));
           },
           "Illegal expression type: 44 : p\n"},
          {"an operator that is no value", [] { return assignY(4, operation(vpiEventOrOp, {net("a"), net("b")}, 3)); },
           "Improper operation: 35 : a or b\n"},
          {"an operator of no known code", [] { return assignY(4, operation(99, {net("a")}, 3)); },
           "Illegal operation: 99\n!!! VOperation::getSize: _subType = 99\n  Object = \n  In file t.v, line 3\n"},
          {"a named event", [] { return assignY(4, variable(vpiNamedEvent, "ev")); },
           "Improper expression type: 34\n"},
          {"a constant of no known kind, reported twice when wider than expected",
           [] {
             // No constant type is set, which the message shows as -1. The size of 8 exceeds the 4
             // bits of y, and the kind is then consulted a second time; the 4 bit constant in
             // WarningsOffAndDeepChains prints the line once.
             VObject* c = vpi_create(vpiConstant);
             vpi_put_int(vpiSize, c, 8);
             return assignY(4, c);
           },
           "Illegal constant: -1\nIllegal constant: -1\n"
           "(W19)   t.v, line   2: Expression truncated (from 8 bits to 4 bits): \n"},
          {"an unknown class leaves the next operand unchecked",
           [] {
             // The first operand has the right width but an unknown type, which turns off the type
             // comparison for the real after it. So 1.5 is reported by its width, 64 bits into 4,
             // where a real beside a vector gets W634.
             VObject* c = vpi_create(vpiConstant);
             vpi_put_int(vpiSize, c, 4);
             return assignY(4, operation(vpiBitAndOp, {c, real(1.5)}, 3));
           },
           "Illegal constant: -1\n(W19)   t.v, line   3: Expression truncated (from 64 bits to 4 bits): 1.5\n"},
      },
      checked);
}

TEST_F(CheckTest, FunctionCallsCheckTheirArguments) {
  VObject* function = placed(vpi_create(vpiFunction), 1);
  vpi_put_str(vpiName, function, "f");
  // The variable bearing the function's own name holds its result, so f returns 4 bits.
  vpi_add_handle(vpiReg, function, reg("f", 4));
  VObject* formal = reg("x", 2);
  VObject* declaration = vpi_create(vpiIODecl);
  // The formal is reached through its declaration; as a reg of the function only the result
  // variable is added.
  vpi_put_handle(vpiExpr, declaration, formal);
  vpi_add_handle(vpiIODecl, function, declaration);
  VObject* call = placed(vpi_create(vpiFuncCall), 3);
  vpi_put_str(vpiName, call, "f");
  vpi_put_handle(vpiFunction, call, function);
  vpi_add_handle(vpiArgument, call, net("a", 8));
  // No formal goes with this second argument, so it is compared with nothing and shows up only in
  // the printed text of the call.
  vpi_add_handle(vpiArgument, call, net("extra", 8));
  // Argument a is compared with the formal x, 8 bits into 2, then the 4 bit result with the 8 bits
  // of y. An operator with a reported operand gets no finding of its own, but a call does.
  EXPECT_EQ(checked(assignY(8, call)),
            "(W19)   t.v, line   3: Expression truncated (from 8 bits to 2 bits): wire [7:0] a;\n"
            "(W180)  t.v, line   3: Expression extended (from 4 bits to 8 bits): f(a, extra)\n")
      << "the argument's finding does not stop the call's own comparison";

  VObject* integerFunction = vpi_create(vpiFunction);
  vpi_put_str(vpiName, integerFunction, "g");
  vpi_add_handle(vpiIntegerVar, integerFunction, variable(vpiIntegerVar, "g"));
  VObject* integerCall = placed(vpi_create(vpiFuncCall), 3);
  vpi_put_str(vpiName, integerCall, "g");
  vpi_put_handle(vpiFunction, integerCall, integerFunction);
  EXPECT_EQ(checked(assignY(32, operation(vpiLShiftOp, {net("a", 32), integerCall}, 3))), "");
  EXPECT_EQ(checked(assignY(1, operation(vpiNotOp, {integerCall}, 3))),
            "(W19)   t.v, line   3: Expression truncated (from 32 bits to 1 bit): g()\n")
      << "a call's class is not compared; its width is";

  VObject* unresolved = placed(vpi_create(vpiFuncCall), 3);
  vpi_put_str(vpiName, unresolved, "h");
  EXPECT_EQ(checked(assignY(4, unresolved)), "") << "a call of no function has no width";
  // This function has no result variable of either kind, while h is not linked to a function at
  // all. The first is diagnosed, the second passed over in silence, and neither gives a width to
  // compare.
  VObject* badFunction = vpi_create(vpiFunction);
  vpi_put_str(vpiName, badFunction, "b");
  VObject* badCall = placed(vpi_create(vpiFuncCall), 3);
  vpi_put_str(vpiName, badCall, "b");
  vpi_put_handle(vpiFunction, badCall, badFunction);
  EXPECT_EQ(checked(assignY(4, badCall)), "Illegal funciton type: 0\n");
}

// Calls checkExpectedType directly, without an operator in between. The found type goes in by
// reference: a match leaves the expected type in it, while a mismatch, or an unknown type on
// either side, leaves kUnknown.
TEST_F(CheckTest, ExpectedTypes) {
  // The two widths decide the borderline pairs: a vector of size 1 counts as a logical and one of
  // size 2 does not, and a logical fits a vector of expected width 1 but not 2.
  struct TypeCase {
    int found;
    int expected;
    int expectedWidth;
    int size;
    int result;
    const char* output;
  };
  const std::vector<TypeCase> cases = {
      {kVector, kUnknown, 0, 4, kUnknown, ""},
      {kUnknown, kVector, 0, 4, kUnknown, ""},
      {kInteger, kInteger, 0, 32, kInteger, ""},
      {kVector, kLogical, 0, 1, kLogical, ""},
      {kVector, kLogical, 0, 2, kUnknown,
       "(W637)  t.v, line   5: Expected type logical (and not an integer, a real or a vector): c\n"},
      {kLogical, kVector, 1, 1, kVector, ""},
      {kLogical, kVector, 2, 1, kUnknown, "(W634)  t.v, line   5: Expected type vector (and not a real or an integer): c\n"},
      {kTime, kInteger, 0, 64, kInteger, ""},
      {kInteger, kTime, 0, 32, kTime, ""},
      {kRealAlike, kReal, 0, 64, kReal, ""},
      {kReal, kRealAlike, 0, 64, kRealAlike, ""},
      {kVector, kReal, 0, 4, kUnknown, "(W632)  t.v, line   5: Expected type real (and not an integer or a vector): c\n"},
      {kVector, kRealAlike, 0, 4, kUnknown,
       "(W632)  t.v, line   5: Expected type real (and not an integer or a vector): c\n"},
      {kReal, kTime, 0, 64, kUnknown, "(W635)  t.v, line   5: Expected type time (and not a real or a vector): c\n"},
      {kVector, kEvent, 0, 4, kUnknown, "(W636)  t.v, line   5: Expected type event: c\n"},
      {kVector, 9, 0, 4, kUnknown, "(W-1)    t.v, line   5: Illegal type: c\nType = 9\n"},
  };
  for (const TypeCase& c : cases) {
    // A reg of the size, which stands for its declaration: the place is the
    // position object's.
    VObject* expression = reg("c", c.size);
    VObject* place = placed(vpi_create(vpiAssignment), 5);
    // A copy, because the call writes the resulting type back through this argument.
    int exprClass = c.found;
    testing::internal::CaptureStdout();
    bool printed = checkExpectedType(expression, exprClass, c.expected, c.expectedWidth, place);
    std::fflush(stdout);
    std::string expected = c.output;
    // The table writes the object as a plain c, but a reg prints as its declaration: size 4 gives
    // reg [3:0] c; and size 1 gives reg c; instead. Silent rows contain no match and stay empty.
    std::size_t cut = expected.find(": c\n");
    if (cut != std::string::npos)
      expected.replace(cut, 4, ": reg " + (c.size > 1 ? "[" + std::to_string(c.size - 1) + ":0] " : std::string()) + "c;\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected) << c.found << " for " << c.expected;
    EXPECT_EQ(exprClass, c.result) << c.found << " for " << c.expected;
    // The row with type 9 prints something too, yet returns false like the silent rows; its
    // additional line with the type number tells it apart here.
    EXPECT_EQ(printed, !expected.empty() && expected.find("Type =") == std::string::npos);
  }
  EXPECT_STREQ(pluralSuffix(1), "");
  EXPECT_STREQ(pluralSuffix(0), "s");
  EXPECT_STREQ(pluralSuffix(8), "s");
}

// Checks the bit count that decides between W164 and W19. In the based numbers, leading zeros
// count for nothing, the first nonzero digit counts from its highest set bit, and the digits after
// it count in full.
TEST_F(CheckTest, SignificantWidths) {
  struct WidthCase {
    int constType;
    int size;
    const char* digits;
    int significant;
  };
  // Hex 1f is 1 + 4 = 5 and 3_ff is 2 + 4 + 4 = 10, since the separator adds nothing; octal 017 is
  // 1 + 3 = 4. An x counts as a full digit, so hex x0 is 4 + 4 = 8. Decimal 0 needs 1 bit, while
  // binary 0000 and hex 0 need none. The negative -3 needs its whole size.
  const std::vector<WidthCase> cases = {
      {vpiDecConst, 32, "0", 1},        {vpiDecConst, 32, "1", 1},      {vpiDecConst, 32, "5", 3},
      {vpiDecConst, 32, "-3", 32},      {vpiDecConst, 32, "65535", 16}, {vpiBinaryConst, 8, "00101", 3},
      {vpiBinaryConst, 8, "0000", 0},   {vpiBinaryConst, 8, "0_0_1_x", 2}, {vpiBinaryConst, 8, "__", 0},
      {vpiOctConst, 9, "017", 4},       {vpiOctConst, 9, "2", 2},        {vpiOctConst, 9, "4", 3},
      {vpiOctConst, 9, "0_07", 3},      {vpiHexConst, 12, "00f", 4},      {vpiHexConst, 12, "1f", 5},
      {vpiHexConst, 12, "3_ff", 10},    {vpiHexConst, 12, "7", 3},        {vpiHexConst, 12, "x0", 8},
      {vpiHexConst, 12, "0", 0},        {vpiStringConst, 16, "0a", 8},    {vpiStringConst, 16, "ab", 16},
  };
  for (const WidthCase& c : cases)
    EXPECT_EQ(significantWidth(constant(c.constType, c.size, c.digits), c.size), c.significant) << c.digits;
  // For a real no digits are counted, and the width passed in comes back unchanged.
  EXPECT_EQ(significantWidth(real(1.0), 64), 64);
}

TEST_F(CheckTest, WarningsOffAndDeepChains) {
  noWarnings() = true;
  EXPECT_EQ(checked(assignY(4, net("a", 8))), "");
  VObject* c = vpi_create(vpiConstant);
  vpi_put_int(vpiSize, c, 4);
  EXPECT_EQ(checked(assignY(4, c)), "Illegal constant: -1\n") << "the diagnostics are never silenced";
  // Warnings have to be on again before the chain is checked; with the switch still set, the empty
  // output expected below would prove nothing.
  noWarnings() = false;

  // A long generated chain is checked as far as the limit and then counts as
  // unknown: no stack overflow, no false finding.
  VObject* chain = net("a", 4);
  // Each step wraps the chain so far as the first operand, which nests the tree 100000 levels deep
  // on one side. All widths are 4, so no level has a mismatch to report.
  for (int i = 0; i < 100000; ++i) chain = operation(vpiBitXorOp, {chain, net("b", 4)}, 3);
  EXPECT_EQ(checked(assignY(4, chain)), "");
  // No result is compared: the walk over the same tree only has to return.
  walkExpression(chain);
}
