// Width and type checks: assignments (conversions, truncations of constants
// with and without loss, carries, products, shifts, extensions), branch by
// branch for conditional values; arguments against their declarations; the
// operand check of operators.

#include "driver/message_ids.h"
#include "lint/width_checks.h"
#include "tests/unit/lint_fixture.h"
#include "tree/expressions.h"
#include "tree/references.h"

namespace {

// The widths are chosen around the four bits of r: r5 just holds the carry of a + b, r6 is one bit
// wider than that, and p holds the full product. P8 is declared without a range and Q with one,
// which leads to different messages.
const char kDeclarations[] =
    "  reg [3:0] r, a, b, v;\n  reg [4:0] r5, p5;\n  reg [5:0] r6;\n  reg [7:0] p;\n  reg [2:0] x;\n"
    "  reg bb;\n  integer i;\n  real rl;\n  parameter P8 = 8'hF0;\n  parameter [7:0] Q = 4'h3;\n"
    "  parameter W = 1;\n";

class LintWidthChecksTest : public LintTest {
 protected:
  // One `initial` assignment per case; each checked as an assignment.
  struct Case {
    const char* assignment;
    const char* expected;
    // Messages that are switched on for this case alone. They are switched off afterwards whatever
    // they were before, so list just those that are off by default.
    std::vector<int> enabled;
  };
  // All cases go into one module, and statement i belongs to case i. Each text must therefore be a
  // single assignment without its semicolon.
  void checkAssignments(const std::vector<Case>& cases) {
    std::string text = std::string("module t;\n") + kDeclarations + "  initial begin\n";
    for (const Case& c : cases) text += std::string("    ") + c.assignment + ";\n";
    text += "  end\nendmodule\n";
    VDesignUnit* u = lintUnit(text);
    const std::vector<VDesignObject*> statements = initialStatements(u);
    // A case that failed to parse would shift the pairing of statements and cases. The assertion
    // leaves this helper before the loop can index past the end.
    ASSERT_EQ(statements.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
      for (int n : cases[i].enabled) theMessageManager->setEnabled(n, 1);
      VDesignObject* s = statements[i];
      EXPECT_EQ(joined(reported([&] { checkAssignmentWidth(s->getLhs(), s->getRhs(), u); })), cases[i].expected)
          << cases[i].assignment;
      for (int n : cases[i].enabled) theMessageManager->setEnabled(n, 0);
    }
  }
};

}  // namespace

// A constant that is too wide is judged by the bits it would lose. For the four-bit r, 8'h0F drops
// four zeros and gives 328, while 8'hF0 drops ones and gives 163. The decimal 20 is 10100 in
// binary and loses its top bit, but 15 fits. P8 is treated like its value, whereas Q, which has a
// declared range, gets the general 19.
TEST_F(LintWidthChecksTest, AssignmentsOfConstants) {
  checkAssignments({
      {"r = 8'h0F", "328:8'h0F", {WARN_CONST_TRUNC_NOLOSS}},
      {"r = 8'h0F", "", {}},
      {"r = 8'hF0", "163:8'hF0", {}},
      {"r = 20", "163:20", {}},
      {"r = 15", "", {}},
      {"r = 15", "310:15", {WARN_CNVRT_INTGR_TO_BITS}},
      {"r = 8'd15", "164:8'd15", {WARN_TRUNC_INTGR_CONST_BITS_NOLOSS}},
      {"r = 8'd31", "163:8'd31", {}},
      {"r = 4'hx", "", {}},
      {"r = P8", "163:P8", {}},
      {"r = Q", "19:Q", {}},
      {"r = \"ab\"", "19:\"ab\"", {}},
      {"r = v + 1", "484:v + 1", {}},
      {"p = 4'h3", "180:4'h3", {}},
      {"p = 8'h3", "", {}},
      {"bb = 1", "327:1", {WARN_CONV_0_OR_1_TO_BIT}},
      {"bb = 0", "", {}},
      {"bb = 2", "313:2", {}},
      {"bb = 1'b1", "", {}},
      {"bb = 2'b10", "314:2'b10", {}},
  });
}

// The width of a result depends on the operator. A sum of two four-bit values counts as five bits:
// it is reported for r, fits r5 and is extended for r6. A product counts as eight and fits p.
// Shifting the three-bit x by 2 needs five bits and is reported for r, by 1 it needs four and
// fits, and a variable shift amount is not reported. Where 309 is enabled it takes the place of
// 180 for i = r.
TEST_F(LintWidthChecksTest, AssignmentsOfOperatorsAndVariables) {
  checkAssignments({
      {"r = a + b", "484:a + b", {}},
      {"r5 = a + b", "", {}},
      {"r6 = a + b", "180:a + b", {}},
      {"r = a - b", "484:a - b", {}},
      {"p = a * b", "", {}},
      {"p5 = a * b", "180:a * b", {}},
      {"r = a * b", "131:a * b", {}},
      {"r = a / b", "", {}},
      {"r = x << 2", "486:x << 2", {}},
      {"r = x << 1", "", {}},
      {"r = x << a", "", {}},
      {"r = p", "19:p", {}},
      {"r6 = v", "180:v", {}},
      {"bb = v", "314:v", {}},
      {"bb = a[1]", "", {}},
      {"i = r", "180:r", {}},
      {"i = r", "309:r", {WARN_CNVRT_BITS_TO_INTGR}},
      {"i = 2", "", {}},
      {"i = 2", "316:2", {WARN_EXTND_INTGR_BITS}},
      {"rl = i", "306:i", {}},
      {"rl = r", "307:r", {}},
      {"i = rl", "308:rl", {}},
      {"r = rl", "311:rl", {}},
      {"bb = rl", "312:rl", {}},
      {"bb = i", "313:i", {}},
  });
}

// Each branch of a conditional meets the destination; an else branch that is
// a conditional again is split.
TEST_F(LintWidthChecksTest, ConditionalValuesBranchByBranch) {
  // Messages come in branch order, and each names its own branch. In the second row a fits, p
  // gives 19 and 8'hF1 gives 163. In the last row the inner conditional is the then branch, so it
  // is not split and is reported as a whole.
  checkAssignments({
      {"r = bb ? 8'hF0 : 8'h0F", "163:8'hF0 328:8'h0F", {WARN_CONST_TRUNC_NOLOSS}},
      {"r = bb ? a : bb ? p : 8'hF1", "19:p 163:8'hF1", {}},
      {"r = bb ? (bb ? p : a) : a", "19:bb ? p : a", {}},
  });
}

// A defparam names a parameter, which is constant: it is no conversion of a
// constant, so 316 (off by default) applies, not 162.
TEST_F(LintWidthChecksTest, ConstantDestinationsAreConversionsOfConstants) {
  VDesignUnit* u = lintUnit(std::string("module t;\n") + kDeclarations + "  initial r = 2;\nendmodule\n");
  VDesignObject* two = initialStatements(u)[0]->getRhs();
  // The name is resolved by hand because the module has no defparam statement that would supply
  // such a destination.
  VDesignObject* w = new VIdentifier("W");
  w->resolve(u);
  EXPECT_EQ(joined(reported([&] { checkAssignmentWidth(w, two, u); })), "");
  // The conversion serves as an eight-bit packed destination, with the constant itself as the
  // source. Here 162 applies, unlike for the parameter above.
  VConversion* toEight = new VConversion(two, VALUE_PACKED, 8);
  EXPECT_EQ(joined(reported([&] { checkAssignmentWidth(toEight, two, u); })), "162:2");
  VBasedNumber* based = new VBasedNumber(BASE_HEX, "3");
  // Width and flag are set by hand to match a literal written with a size, which then prints as
  // 4'h3. They are in place before resolve is called.
  based->setNumberWidth(4);
  based->setWasWidthed(1);
  based->resolve(u);
  VConversion* basedToEight = new VConversion(based, VALUE_PACKED, 8);
  // A based constant gets its own number, 341, where the plain decimal got 162. The same literal
  // assigned to the reg p gives 180 in the table of constants.
  EXPECT_EQ(joined(reported([&] { checkAssignmentWidth(basedToEight, based, u); })), "341:4'h3");
}

TEST_F(LintWidthChecksTest, ArgumentsMeetTheirDeclarations) {
  // The assignments just supply parsed right sides to use as arguments; their common target v
  // plays no part in the checks.
  VDesignUnit* u = lintUnit(
      "module t;\n  reg [3:0] v;\n  reg bb;\n  integer i;\n  time tm;\n  real rl;\n  wire [7:0] w8;\n"
      "  initial begin\n    v = 15;\n    v = v;\n    v = 2'b1;\n    v = rl;\n  end\nendmodule\n");
  const std::vector<VDesignObject*> s = initialStatements(u);
  VDesignObject* fifteen = s[0]->getRhs();
  VDesignObject* v = s[1]->getRhs();
  VDesignObject* two = s[2]->getRhs();
  VDesignObject* real = s[3]->getRhs();
  // A missing declaration is treated like a single bit, so v gives 314 with null just as it does
  // with bb. A real argument for an integer gives 311 here, whereas assigning a real to an integer
  // gives 308.
  const struct {
    VDesignObject* argument;
    const char* declaration;
    const char* expected;
  } cases[] = {
      {fifteen, "v", ""},  // 164, off by default
      {v, "v", ""},        {v, "bb", "314:v"},     {v, nullptr, "314:v"}, {v, "i", "180:v"},
      {v, "tm", "180:v"},  {v, "w8", "180:v"},     {two, "v", "180:2'b1"}, {real, "i", "311:rl"},
      {real, "rl", ""},    {fifteen, "rl", "306:15"},
  };
  for (const auto& c : cases) {
    VDesignObject* d = c.declaration ? u->findLocal(c.declaration) : nullptr;
    EXPECT_EQ(joined(reported([&] { checkArgumentWidth(c.argument, d, u); })), c.expected)
        << (c.declaration ? c.declaration : "none");
  }
  // Shows that the silent first row is a matter of the setting: once enabled, the same argument
  // and declaration report 164.
  theMessageManager->setEnabled(WARN_TRUNC_INTGR_CONST_BITS_NOLOSS, 1);
  EXPECT_EQ(joined(reported([&] { checkArgumentWidth(fifteen, u->findLocal("v"), u); })), "164:15");
  const struct {
    const char* name;
    int width;
    int type;
  } destinations[] = {{"tm", 64, 4}, {"i", 32, 4}, {"rl", 64, 5}, {"w8", 8, 4}, {"bb", 1, 2}, {"v", 4, 4}};
  for (const auto& d : destinations) {
    EXPECT_EQ(argumentDestinationWidth(u->findLocal(d.name)), d.width) << d.name;
    EXPECT_EQ(argumentDestinationType(u->findLocal(d.name)), d.type) << d.name;
  }
  // With no declaration the destination has width 1 and type 2, the same pair as for the one-bit
  // reg bb.
  EXPECT_EQ(argumentDestinationWidth(nullptr), 1);
  EXPECT_EQ(argumentDestinationType(nullptr), 2);
}

TEST_F(LintWidthChecksTest, OperandsAgainstTheirOperator) {
  VDesignUnit* u = lintUnit(
      "module t;\n  reg [3:0] v;\n  reg [4:0] v5;\n  reg bb;\n  integer i;\n  real rl;\n"
      "  initial begin\n    v = v;\n    v = bb;\n    v = i;\n    v = 1;\n    v = 8'hF0;\n    v = v5;\n"
      "    v = v + v;\n    v = rl;\n    v = i[0];\n  end\nendmodule\n");
  const std::vector<VDesignObject*> s = initialStatements(u);
  VDesignObject* v = s[0]->getRhs();
  VDesignObject* bb = s[1]->getRhs();
  VDesignObject* i = s[2]->getRhs();
  VDesignObject* one = s[3]->getRhs();
  VDesignObject* wide = s[4]->getRhs();
  VDesignObject* v5 = s[5]->getRhs();
  VDesignObject* sum = s[6]->getRhs();
  VDesignObject* rl = s[7]->getRhs();
  VDesignObject* intBit = s[8]->getRhs();
  // The type is looked at before the width: v in 4/5 gives 307 although its width matches, and i
  // in 1/5 gives 306 and no truncation. The sum counts as five bits, silent at 5 and extended at
  // 6. A one-bit reg in a wider operator gives 180, but a bit of an integer gives nothing, and
  // neither does the constant 1.
  const struct {
    VDesignObject* operand;
    int width;
    int type;
    const char* expected;
  } cases[] = {
      {v, 4, 3, ""},          {v, 8, 3, "180:v"},        {v, 2, 3, "19:v"},          {bb, 4, 3, "180:bb"},
      {bb, 1, 3, ""},         {intBit, 4, 3, ""},        {i, 32, 3, ""},             {i, 40, 4, "316:i"},
      {one, 1, 2, ""},        {one, 4, 3, ""},           {wide, 4, 3, "163:8'hF0"},  {v5, 4, 3, "19:v5"},
      {sum, 5, 3, ""},        {sum, 6, 3, "180:v + v"},  {rl, 4, 3, "311:rl"},       {v, 4, 5, "307:v"},
      {i, 1, 5, "306:i"},     {rl, 64, 5, ""},           {v, 4, 1, "309:v"},
  };
  // Both messages are off by default, and the rows expecting 309 and 316 need them. They stay on
  // for the whole loop.
  theMessageManager->setEnabled(WARN_CNVRT_BITS_TO_INTGR, 1);
  theMessageManager->setEnabled(WARN_EXTND_INTGR_BITS, 1);
  for (const auto& c : cases) {
    std::ostringstream os;
    c.operand->printOn(os);
    EXPECT_EQ(joined(reported([&] { checkOperandWidth(c.operand, c.width, c.type); })), c.expected)
        << os.str() << " in " << c.width << "/" << c.type;
  }
}

TEST_F(LintWidthChecksTest, DecimalZeroAndOne) {
  VDesignObject* zero = new VDecimalNumber(0);
  VDesignObject* one = new VDecimalNumber(1);
  VDesignObject* two = new VDecimalNumber(2);
  // Its digit is 1, but it is a based number, and isDecimalOne accepts just plain decimal ones.
  VDesignObject* basedOne = new VBasedNumber(BASE_DECIMAL, "1");
  // Null is a valid question and answers false, so a caller need not test an optional operand
  // first.
  EXPECT_TRUE(isDecimalZero(zero) && !isDecimalZero(one) && !isDecimalZero(nullptr));
  EXPECT_TRUE(isDecimalOne(one) && !isDecimalOne(two) && !isDecimalOne(basedOne));
  EXPECT_TRUE(isDecimalZeroOrOne(zero) && isDecimalZeroOrOne(one) && !isDecimalZeroOrOne(two));
}
