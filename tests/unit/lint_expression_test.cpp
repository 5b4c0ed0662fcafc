// Expression lint: the operator messages by kind, the action bits that
// silence X and Z, calls and their arguments, conditionals, delays and
// conversions; the action word and lint-mode tables; conditions and simple
// control expressions; the reference trace.

#include <sstream>

#include "driver/message_ids.h"
#include "lint/expression_lint.h"
#include "lint/lint_actions.h"
#include "lint/lint_checks.h"
#include "tests/unit/lint_fixture.h"
#include "tree/connections.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/references.h"

namespace {

// The widths decide the expected messages: a has 2 bits, v, r and b have 4, s, c and en have 1,
// and x has 3. The function takes a 2-bit and a 1-bit argument. Changing a declaration here
// changes results throughout the tests.
const char kDeclarations[] =
    "  reg [1:0] a;\n  reg [3:0] v, r, b;\n  reg s, c, en;\n  reg [2:0] x;\n  integer i;\n  real rl;\n"
    "  parameter P = 1;\n  parameter [1:0] P2 = 2'b01;\n"
    "  function [3:0] f;\n    input [1:0] in;\n    reg local;\n    input k;\n    f = in;\n  endfunction\n";

// The fixture turns a table of expressions into one module, lints each right-hand side by itself
// through lintExp, and compares the messages as text: the number, a colon and the reported
// expression, joined by spaces in the order they were issued.
class LintExpressionTest : public LintTest {
 protected:
  struct Case {
    const char* expression;
    const char* expected;
    // The defaults describe a plain read in a mode that isSynthesisMode does not count as
    // synthesis, so a row names an action or mode only when that is its point.
    uint32_t action = ACTION_USED_DATA;
    int mode = 11;
  };
  // Each expression is the value of one `initial` assignment, linted alone.
  void lintValues(const std::vector<Case>& cases, const std::vector<int>& enabled = {}) {
    std::string text = std::string("module t;\n") + kDeclarations + "  initial begin\n";
    for (const Case& c : cases) text += std::string("    r = ") + c.expression + ";\n";
    text += "  end\nendmodule\n";
    VDesignUnit* u = lintUnit(text);
    // Messages enabled here stay on after the call returns; the conditional test relies on that
    // for its later 522.
    for (int n : enabled) theMessageManager->setEnabled(n, 1);
    const std::vector<VDesignObject*> statements = initialStatements(u);
    // Case i must be statement i. The check stops the test if the parser dropped or merged one,
    // before the index runs past the end.
    ASSERT_EQ(statements.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
      // lintExp takes the mode from the shared context, not from an argument.
      lintEnv.mode = cases[i].mode;
      VDesignObject* value = statements[i]->getRhs();
      EXPECT_EQ(joined(reported([&] { lintExp(value, cases[i].action, u); })), cases[i].expected)
          << cases[i].expression;
    }
  }
};

}  // namespace

// Width decides most rows. In a && s the 2-bit a gets 576 on top of 603, while s && c gets 603
// alone. The operands of & must match, and 180 names the narrower one: s against the 4-bit v, but
// v against a 32-bit integer. 4'h1F needs 5 bits and gets 19. Comparing the unsigned r with 0
// gives 485 on either side; the signed i does not.
TEST_F(LintExpressionTest, OperatorMessages) {
  lintValues(
      {
          {"a && s", "603:a && s 576:a"},
          {"s || a", "603:s || a 576:a"},
          {"s && c", "603:s && c"},
          {"!v", "603:!v 575:v"},
          {"!s", "603:!s"},
          {"&s", "563:s"},
          {"&v", ""},
          {"v << a", "244:a"},
          {"v << 2", ""},
          {"v === 4'bxxxx", "339:v === 4'bxxxx"},
          {"v == 4'bxxxx", "496:4'bxxxx 443:4'bxxxx"},
          {"4'bzzzz == v", "496:4'bzzzz 444:4'bzzzz"},
          {"v != 4'b????", "496:4'b???? 467:4'b????"},
          {"r >= 0", "485:r"},
          {"0 < r", "485:r"},
          {"i > 0", ""},
          {"rl === rl", "339:rl === rl 292:rl === rl"},
          {"v & s", "180:s"},
          {"v & i", "180:v"},
          {"v + 4'h1F", "19:4'h1F"},
          {"32 * 8 - 1", ""},
          {"(1:v:3)", "67:v"},
          {"{v, 4'hx}", "443:4'hx"},
          {"{2{v}}", ""},
          {"-v", ""},
          {"~v", ""},
          {"$time", "182:$time"},
          {"$random(v)", "182:$random (v)"},
          {"t.v", "599:t.v 239:t.v"},
          {"f(v, s)", "19:v"},
          {"f(a, s)", ""},
      },
      {WARN_LOGICAL_OP});
}

// Modes 1 and 2 are synthesis modes, 0 and 11 are not. Only a division with two constant operands
// passes there: 4 / 2 is silent, but v / 2 is still reported.
TEST_F(LintExpressionTest, DivisionNeedsConstantsInSynthesisModes) {
  lintValues({
      {"v / b", "638:v / b", ACTION_USED_DATA, 1},
      {"v % b", "638:v % b", ACTION_USED_DATA, 2},
      {"v / b", "", ACTION_USED_DATA, 0},
      {"v / b", "", ACTION_USED_DATA, 11},
      {"v / 2", "638:v / 2", ACTION_USED_DATA, 1},
      {"4 / 2", "", ACTION_USED_DATA, 1},
  });
}

// The two bits work independently: allowing Z removes 444 and leaves 443 for the x, and the other
// way round. A ? digit is reported as 467 instead of 444. As an event control any of these
// constants gets 592, and 4'b1 also 341, because one binary digit is written for four bits; the
// single hex digit of 4'h1 fills them.
TEST_F(LintExpressionTest, ActionBitsForConstants) {
  const uint32_t allowZ = ACTION_ALLOW_Z;
  const uint32_t allowX = ACTION_ALLOW_X;
  lintValues({
      {"4'bz01x", "444:4'bz01x 443:4'bz01x"},
      {"4'bz01x", "443:4'bz01x", allowZ},
      {"4'bz01x", "444:4'bz01x", allowX},
      {"4'bz01x", "", allowZ | allowX},
      {"4'b?01x", "467:4'b?01x 443:4'b?01x"},
      {"4'h1", "592:4'h1", ACTION_EVENT_CONTROL},
      {"5", "592:5", ACTION_EVENT_CONTROL},
      {"1.5", "592:1.50000", ACTION_EVENT_CONTROL},
      {"\"ab\"", "592:\"ab\"", ACTION_EVENT_CONTROL},
      {"4'b1", "592:4'b1 341:4'b1", ACTION_EVENT_CONTROL},
  });
}

// The condition is read into a copy of the enclosing conditions' list; the
// branches keep 0x2000 only when they are concatenations or numbers.
TEST_F(LintExpressionTest, ConditionalOperators) {
  // The number and the concatenation in the fourth row may both hold Z, so only 522 remains. In
  // the fifth row one branch is itself a conditional, the permission is lost and 444 appears. The
  // condition brings its own message: 161 for a constant, 224 for a vector, 556 for a sum.
  lintValues(
      {
          {"P ? v : b", "522:P ? v : b 161:P"},
          {"v ? v : b", "522:v ? v : b 224:v"},
          {"(v + b) ? v : b", "522:v + b ? v : b 556:v + b"},
          {"s ? 4'bzzzz : {4'bzzzz}", "522:s ? 4'bzzzz : {4'bzzzz}", ACTION_ALLOW_Z},
          {"s ? 4'bzzzz : (s ? 4'bzzzz : v)", "444:4'bzzzz 522:s ? 4'bzzzz : v", ACTION_ALLOW_Z},
      },
      {WARN_RTL_CONSTRUCT});
  VDesignUnit* u = unit("t");
  TessData* moduleData = getLintData(u);
  // The conditionals also leave a mark in the module's record, not only messages.
  EXPECT_TRUE(moduleData->getHasComplexAssign());

  // In a module with instances: 407 and 492 as well.
  moduleData->setHasInstantiations(1);
  theMessageManager->setEnabled(WARN_BEHAV_IN_STRUCT, 1);
  theMessageManager->setEnabled(WARN_MIX_BEHAV_STRUCT, 1);
  VDesignObject* conditional = initialStatements(u)[0]->getRhs();
  EXPECT_EQ(joined(reported([&] { lintExp(conditional, ACTION_USED_DATA, u); })),
            "407:P ? v : b 492:P ? v : b 522:P ? v : b 161:P");

  VObjectList* conditions = new VObjectList(0);
  lintEnv.conditionList = conditions;
  captureStdout([&] { lintExp(conditional, ACTION_USED_DATA, u); });
  EXPECT_EQ(lintEnv.conditionList, conditions);
  EXPECT_EQ(conditions->size(), 0);
  delete conditions;

  // In a tristate block the condition must be a simple control.
  TessContAssignData* item = new TessContAssignData;
  item->setTristateBlock(1);
  VDesignObject* assign = new VContinuousAssign;
  setLintData(assign, item);
  // The tristate mark is found through the current item, so the same expression now gives 490 in
  // place of 407, 492 and 522.
  lintEnv.item = assign;
  EXPECT_EQ(joined(reported([&] { lintExp(conditional, ACTION_USED_DATA, u); })), "490:P 161:P");
  // 438 is added only once the module is marked as used. The 4-bit v below fails as a simple
  // control too, and keeps its 224 for the width.
  u->setUsed(1);
  EXPECT_EQ(joined(reported([&] { lintExp(conditional, ACTION_USED_DATA, u); })), "438:P ? v : b 490:P 161:P");
  VDesignObject* vectorCondition = initialStatements(u)[1]->getRhs();
  EXPECT_EQ(joined(reported([&] { lintExp(vectorCondition, ACTION_USED_DATA, u); })), "438:v ? v : b 490:v 224:v");
}

// The record of a function is made when a call to it is linted: there is none before, and one of
// kind TESS_FUNC after.
TEST_F(LintExpressionTest, FunctionCallsGetTheirRecord) {
  VDesignUnit* u = lintUnit(std::string("module t;\n") + kDeclarations + "  initial r = f(a, s);\nendmodule\n");
  VDesignObject* f = u->findLocal("f");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(getLintData(f), nullptr);
  EXPECT_EQ(joined(reported([&] { lintExp(initialStatements(u)[0]->getRhs(), ACTION_USED_DATA, u); })), "");
  ASSERT_NE(getLintData(f), nullptr);
  EXPECT_EQ(getLintData(f)->id, TESS_FUNC);
}

TEST_F(LintExpressionTest, DelaysConversionsEdgesAndTheRest) {
  VDesignUnit* u = lintUnit(std::string("module t;\n") + kDeclarations +
                            "  initial r = 4'hx;\n  always @(posedge v or negedge s) r = 1;\nendmodule\n");
  VDesignObject* x = initialStatements(u)[0]->getRhs();
  VObjectList* list = new VObjectList(0);
  list->append(x);
  const struct {
    VDesignObject* expression;
    const char* expected;
  } delays[] = {
      {new VConstantDelay(x), "443:4'hx"},
      {new VParenDelay(x), "443:4'hx"},
      {new VMinTypMaxDelay(list), "443:4'hx"},
  };
  for (const auto& d : delays) EXPECT_EQ(joined(reported([&] { lintExp(d.expression, ACTION_USED_DATA, u); })), d.expected);

  // A conversion is checked as an assignment of its operand.
  VDesignObject* v = u->findLocal("v");
  VIdentifier* ref = new VIdentifier("v");
  // An identifier made by hand has no object until it is resolved. The assertion below makes sure
  // that 314 is about the 4-bit v.
  ref->resolve(u);
  ASSERT_EQ(ref->getObject(), v);
  EXPECT_EQ(joined(reported([&] { lintExp(new VConversion(ref, VALUE_BIT, 1), ACTION_USED_DATA, u); })), "314:v");

  // An edge of a vector.
  VDesignObject* always = ofKind(u, KIND_ALWAYS)[0];
  VDesignObject* event = always->getStmt()->getEventControl();
  // Only v is reported, since s has a single bit.
  EXPECT_EQ(joined(reported([&] { lintExp(event, ACTION_EVENT_CONTROL, u); })), "224:v");

  // What carries an error mark is left alone; an unknown kind is named.
  x->nodeInfo->reported = 1;
  EXPECT_EQ(captureStdout([&] { lintExp(x, ACTION_USED_DATA, u); }), "");
  EXPECT_EQ(captureStdout([&] { lintExp(nullptr, ACTION_USED_DATA, u); }), "");
  // A range is not an expression; the lint prints its kind number and returns.
  EXPECT_EQ(captureStdout([&] { lintExp(new VRange(nullptr, nullptr), ACTION_USED_DATA, u); }), "lintExp, ID=10\n");
}

// The masks are rebuilt here from the single names, so a bit moved into or out of one must be
// changed here as well. A bit may belong to neither: ACTION_OBSERVABLE is not a read.
TEST_F(LintExpressionTest, ActionMasksAreTheirBits) {
  const uint32_t writes = ACTION_COMB_TARGET | ACTION_ADD_TO_OUTPUT_LIST | ACTION_PROCEDURAL_TARGET |
                          ACTION_ASSIGN_TARGET | ACTION_DEASSIGN_TARGET | ACTION_FORCE_TARGET |
                          ACTION_RELEASE_TARGET | ACTION_CLOCKED_TARGET;
  const uint32_t reads = ACTION_COMB_READ | ACTION_USE_DATA | ACTION_USE_POSEDGE_CLOCK | ACTION_USE_NEGEDGE_CLOCK |
                         ACTION_USE_PORT_RESET_HIGH | ACTION_USE_PORT_RESET_LOW | ACTION_USE_RESET_HIGH |
                         ACTION_USE_RESET_LOW | ACTION_EVENT_CONTROL | ACTION_USED_DATA | ACTION_USED_PLAIN |
                         ACTION_READ_ONLY | ACTION_CONDITION_READ;
  EXPECT_EQ(ACTION_WRITES_MASK, writes);
  EXPECT_EQ(ACTION_READS_MASK, reads);
  uint32_t all = 0;
  int count = 0;
// The list file is expanded with this macro to check every entry. A single bit gives zero when
// combined with itself minus one: 8 & 7 is 0, but 6 & 5 is 4. The second check finds a bit used
// twice.
#define ACTION(bit, name)                         \
  EXPECT_EQ((bit) & ((bit)-1), 0u) << #name;      \
  EXPECT_EQ(all & (bit), 0u) << #name;            \
  all |= (bit);                                   \
  ++count;
#include "lint/lint_actions.def"
#undef ACTION
  // 32 separate bits fill the word completely, so a further action would need a wider type.
  EXPECT_EQ(count, 32);
  EXPECT_EQ(all, 0xFFFFFFFFu);
  EXPECT_TRUE(actionWrites(ACTION_FORCE_TARGET) && !actionWrites(ACTION_USED_DATA));
  EXPECT_TRUE(actionReads(ACTION_CONDITION_READ) && !actionReads(ACTION_OBSERVABLE));
}

// Modes 5 and 7 have the same two action words as 0, yet count as synthesis, so the mode cannot be
// told from its actions. Modes 9, 11 and -1 give no action bits at all.
TEST_F(LintExpressionTest, LintModes) {
  const struct {
    int mode;
    uint32_t read;
    uint32_t output;
    bool synthesis;
  } cases[] = {
      {0, 0x40000020, 0x80000, false},   {1, 0x80000022, 0x80011, true},  {2, 0xC0000020, 0x1080000, true},
      {3, 0xC0000020, 0x1081000, true},  {4, 0x40000020, 0x80000, false}, {5, 0x40000020, 0x80000, true},
      {7, 0x40000020, 0x80000, true},    {8, 0x40000020, 0x80000, false}, {9, 0, 0, false},
      {11, 0, 0, false},                 {-1, 0, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readAction(c.mode), c.read) << c.mode;
    EXPECT_EQ(outputAction(c.mode), c.output) << c.mode;
    EXPECT_EQ(isSynthesisMode(c.mode), c.synthesis) << c.mode;
  }
}

TEST_F(LintExpressionTest, ConditionsAndControlExpressions) {
  // Later lines pick entries by position, 3, 11 and 12, and the expected table below runs parallel
  // to this one, so insert new expressions at the end.
  const char* expressions[] = {"en",       "!en",      "~en",       "en == 1'b1", "en == 0",  "en != 0",
                               "0 == en",  "en == 'h0_0", "en == 'hA", "en == 1'bx", "en != 'hA", "v",
                               "en < 1",   "en == P",  "v[0]",      "en && en",   "en == en"};
  // A bare en gives 3, a test for high 1 and a test for low 2: en == 0 and en != 'hA give 2, en !=
  // 0 and en == 'hA give 1. An x digit counts as not zero. Either side may hold the constant, but
  // a parameter, a vector, a bit select or a compound expression is not recognized. Those also
  // give 3, so the polarity means something only when a variable is returned.
  const struct {
    const char* variable;
    int polarity;
  } expected[] = {{"en", 3}, {"en", 2}, {"en", 2},     {"en", 1},     {"en", 2},     {"en", 1},
                  {"en", 2}, {"en", 2}, {"en", 1},     {"en", 1},     {"en", 2},     {nullptr, 3},
                  {nullptr, 3}, {nullptr, 3}, {nullptr, 3}, {nullptr, 3}, {nullptr, 3}};
  std::string text = std::string("module t;\n") + kDeclarations + "  initial begin\n";
  for (const char* e : expressions) text += std::string("    r = ") + e + ";\n";
  text += "  end\nendmodule\n";
  VDesignUnit* u = lintUnit(text);
  const std::vector<VDesignObject*> s = initialStatements(u);
  ASSERT_EQ(s.size(), sizeof expected / sizeof expected[0]);
  for (std::size_t i = 0; i < s.size(); ++i) {
    // No row expects 0, so a call that fails to write the polarity is noticed.
    int polarity = 0;
    VDesignObject* found = nullptr;
    captureStdout([&] { found = recognizeControlExpr(s[i]->getRhs(), &polarity); });
    EXPECT_EQ(std::string(found ? found->getName() : ""), expected[i].variable ? expected[i].variable : "")
        << expressions[i];
    EXPECT_EQ(polarity, expected[i].polarity) << expressions[i];
  }
  // Both pointers may be null.
  EXPECT_EQ(recognizeControlExpr(nullptr, nullptr), nullptr);

  // Conditions: a constant gets the caller's number, unless constant
  // conditions are off; a complex one 556; a wide simple one 224.
  VDesignObject* one = s[3]->getRhs()->getExprs()->at(1);
  VDesignObject* vector = s[11]->getRhs();
  VDesignObject* relation = s[12]->getRhs();
  EXPECT_EQ(joined(reported([&] { lintCondition(one, WARN_CONST_SLCT_IF, 0, u); })), "159:1'b1");
  EXPECT_EQ(joined(reported([&] { lintCondition(vector, WARN_CONST_SLCT_IF, 0, u); })), "224:v");
  // A comparison is not complex enough for 556, unlike the sum v + b in the conditional test.
  EXPECT_EQ(joined(reported([&] { lintCondition(relation, WARN_CONST_SLCT_IF, 0, u); })), "");
  // With the switch off, the same 1'b1 that gave 159 above gives nothing. A missing condition is
  // silent as well.
  constantConditionReports = false;
  EXPECT_EQ(joined(reported([&] { lintCondition(one, WARN_CONST_SLCT_IF, 0, u); })), "");
  EXPECT_EQ(joined(reported([&] { lintCondition(nullptr, WARN_CONST_SLCT_IF, 0, u); })), "");
}

// The word is written from the highest bit down with all 32 digits: 0x80000022 has bits 31, 5 and
// 1 set, so it begins with 1000 and ends with 0010 0010. Each group is followed by a space, the
// last one too.
TEST_F(LintExpressionTest, TheReferenceTraceShowsTheActionWordInGroupsOfFour) {
  VIdentifier* a = new VIdentifier("a");
  std::ostringstream os;
  traceReference(a, 0x80000022, os);
  EXPECT_EQ(os.str(), "!!!!!!! ref=a, action=1000 0000 0000 0000 0000 0000 0010 0010 \n");
  std::ostringstream zero;
  traceReference(a, 0, zero);
  EXPECT_EQ(zero.str(), "!!!!!!! ref=a, action=0000 0000 0000 0000 0000 0000 0000 0000 \n");
}
