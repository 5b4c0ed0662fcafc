// Procedural assignments by lint mode: delay style and the run-wide style
// state, repeat controls, self-assignment, shift registers, counters and
// clocked tristates; task enables; system-task enables; delay values.

#include <string>
#include <vector>

#include "driver/application.h"
#include "driver/message_ids.h"
#include "lint/assignment_lint.h"
#include "lint/bit_sets.h"
#include "lint/lint_data.h"
#include "lint/variable_data.h"
#include "tests/unit/lint_fixture.h"

namespace {

// Lints single procedural statements and compares the joined messages with what their mode should
// give. The statements are written into one initial block, linted as part of a module and handed
// back in source order, after which a table run or a test lints them one by one. The lint reads
// the current item from lintEnv and the delay style seen so far from the global assignmentStyle,
// so both are set before the first statement. Tests that need style, lint data or variable lists
// to carry over from one statement to the next call the lint functions themselves.
const char kDeclarations[] =
    "  reg [7:0] q, d, cnt, sr, o, bus_t, r;\n  reg en, a, b, y, s, clk;\n  integer i;\n  real rl;\n"
    "  reg [7:0] mem [0:3];\n"
    "  task t1;\n    input [3:0] x;\n    output [3:0] z;\n    z = x;\n  endtask\n"
    "  task t2;\n    input k;\n    reg local;\n    output [3:0] w;\n    w = {4{k}};\n  endtask\n";

class LintAssignmentTest : public LintTest {
 protected:
  struct Case {
    const char* statement;
    // In these tables modes 2 and 3 report a plain blocking assignment (336) and mode 1 a
    // non-blocking one (414, or 335 with a delay), while mode 4 lets both pass.
    int mode;
    const char* expected;
  };

  void TearDown() override {
    // The style is a global that outlives the fixture; 3 is its value before a delayed assignment
    // has set it to 1 (blocking) or 2 (non-blocking).
    assignmentStyle = 3;
    LintTest::TearDown();
  }

  // The statements are those of one initial block; the item is the module's
  // always block unless initialItem is asked for.
  std::vector<VDesignObject*> build(const std::vector<std::string>& statements, bool initialItem = false) {
    std::string text = std::string("module t;\n") + kDeclarations + "  always @(posedge clk) q <= d;\n  initial begin\n";
    for (const std::string& s : statements) text += "    " + s + "\n";
    text += "  end\nendmodule\n";
    unitUnderTest = lintUnit(text);
    // The flip-flops that reference lint infers at clocked targets are not
    // what these tables look at.
    theMessageManager->setEnabled(WARN_INFERRED_FLIPFLOP, 0);
    theMessageManager->setEnabled(WARN_INFERRED_SYNCH_LATCH, 0);
    VDesignObject* item = ofKind(unitUnderTest, initialItem ? KIND_INITIAL : KIND_ALWAYS).at(0);
    resetItemContext(item);
    // ClockedTristate reads the tristate mark from the item's data, so an always item needs some.
    // An initial item is given none here.
    if (!initialItem) setLintData(item, new TessAlwaysData);
    std::vector<VDesignObject*> out = initialStatements(unitUnderTest);
    // A fatal ASSERT needs a function returning void, so a wrong count is only recorded here, and
    // lintEach guards its own loop against a short list.
    EXPECT_EQ(out.size(), statements.size());
    return out;
  }

  // Each statement alone, with the style state as a run starts.
  void lintEach(const std::vector<Case>& cases, bool initialItem = false) {
    std::vector<std::string> texts;
    for (const Case& c : cases) texts.push_back(c.statement);
    const std::vector<VDesignObject*> statements = build(texts, initialItem);
    for (std::size_t i = 0; i < cases.size() && i < statements.size(); ++i) {
      // Without this, "q = #1 d;" in DelayStyleByMode would follow a delayed non-blocking row and
      // gain a 505.
      assignmentStyle = 3;
      VDesignObject* s = statements[i];
      EXPECT_EQ(joined(reported([&] { lintOne(s, cases[i].mode); })), cases[i].expected) << cases[i].statement;
    }
  }

  // A statement of another kind is not linted and gives an empty result, which would pass in a row
  // that expects no message.
  void lintOne(VDesignObject* s, int mode) {
    if (s->kind() == KIND_ASSIGNMENT) lintProcAssign(s, mode, nullptr, nullptr, unitUnderTest);
    if (s->kind() == KIND_TASK_ENABLE) lintTaskEnable(s, mode, nullptr, unitUnderTest);
    if (s->kind() == KIND_SYSTEM_TASK_ENABLE) lintSystemTask(s, unitUnderTest);
  }

  VDesignUnit* unitUnderTest = nullptr;
};

}  // namespace

// A delay turns the verdict on a blocking assignment round. In mode 2 "q = d;" is reported with
// 336 and "q = #1 d;" is not; in mode 1 "y = a;" passes and "y = #1 a;" gets the 336. A delay that
// is a variable adds 129, once for the value and once for the statement.
TEST_F(LintAssignmentTest, DelayStyleByMode) {
  lintEach({
      {"q = d;", 2, "336:q = d;"},
      {"q = d;", 3, "336:q = d;"},
      {"q <= d;", 2, ""},
      {"q <= #1 d;", 2, "257:1 280:#1 statement"},
      {"q <= #(i) d;", 2, "129:i 257:i 280:#i statement 129:#i statement"},
      {"q = #1 d;", 2, "257:1"},
      {"y <= a;", 1, "414:y <= a;"},
      {"y <= #1 a;", 1, "257:1 335:y <= #1 a;"},
      {"y = #1 a;", 1, "257:1 336:y = #1 a;"},
      {"y = a;", 1, ""},
      {"q = d;", 0, ""},
      {"q <= #1 d;", 4, "257:1"},
  });
}

// Mode 0 on an initial item brings in no style message, so what is left concerns the delay value:
// 129 for a variable, 126 for a real, 443 and 127 for an x.
TEST_F(LintAssignmentTest, DelayValues) {
  lintEach(
      {
          {"q = #1 d;", 0, ""},
          {"q = #(rl) d;", 0, "129:rl 126:rl"},
          {"q = #1.5 d;", 0, "126:1.50000"},
          {"q = #(1'bx) d;", 0, "443:1'bx 127:1'bx"},
      },
      true);
}

TEST_F(LintAssignmentTest, MixedStyleIsReportedOncePerRun) {
  // The style is not reset between these four. The second statement departs from the first and
  // gets the 505; the third and fourth mix styles as well but add no second one.
  const std::vector<VDesignObject*> s = build({"q <= #1 d;", "r = #1 d;", "q = #1 d;", "q <= #1 d;"});
  std::vector<std::string> out;
  for (VDesignObject* statement : s) out.push_back(joined(reported([&] { lintProcAssign(statement, 2, nullptr, nullptr, unitUnderTest); })));
  EXPECT_EQ(out, (std::vector<std::string>{"257:1 280:#1 statement", "257:1 505:r = #1 d;", "257:1", "257:1 280:#1 statement"}));
  EXPECT_EQ(assignmentStyle, 2);
}

TEST_F(LintAssignmentTest, BlockingFirstThenNonBlocking) {
  const std::vector<VDesignObject*> s = build({"q = #1 d;", "q <= #1 d;"});
  // The messages of the first statement are thrown away; it is linted for the style it leaves
  // behind.
  captureStdout([&] { lintProcAssign(s[0], 3, nullptr, nullptr, unitUnderTest); });
  EXPECT_EQ(assignmentStyle, 1);
  EXPECT_EQ(joined(reported([&] { lintProcAssign(s[1], 3, nullptr, nullptr, unitUnderTest); })),
            "257:1 280:#1 statement 505:q <= #1 d;");
}

TEST_F(LintAssignmentTest, RuleSetsChangeTheClockedStyle) {
  // checkDelayStyle is called directly, so the 257 that lintProcAssign gives for a delay does not
  // show up. Under the first rule set a non-blocking assignment may go without a delay, but a
  // variable delay is reported. Under the second only the literal #1 passes, and 544 meets the
  // other three.
  const std::vector<VDesignObject*> s = build({"q = d;", "q <= #(i) d;", "q <= d;", "q <= #1 d;"});
  theApp->tamberActive = 1;
  std::vector<std::string> tamber;
  for (VDesignObject* x : s) tamber.push_back(joined(reported([&] { checkDelayStyle(2, x, x->getBlocking()); })));
  theApp->tamberActive = 0;
  theApp->kessickActive = 1;
  theMessageManager->setEnabled(WARN_NO_DLY_SEQ_ASSGN, 1);
  std::vector<std::string> kessick;
  for (VDesignObject* x : s) kessick.push_back(joined(reported([&] { checkDelayStyle(2, x, x->getBlocking()); })));
  theApp->kessickActive = 0;
  EXPECT_EQ(tamber, (std::vector<std::string>{"336:q = d;", "129:q <= #i d;", "", ""}));
  EXPECT_EQ(kessick, (std::vector<std::string>{"336:q = d; 544:q = d;", "544:q <= #i d;", "544:q <= d;", ""}));
  // Neither rule set moves the style, even for "q <= #1 d;", which leaves it at 2 in
  // MixedStyleIsReportedOncePerRun.
  EXPECT_EQ(assignmentStyle, 3);
}

TEST_F(LintAssignmentTest, RepeatAndSelfAssignment) {
  // The number depends on the form: 299 for a blocking repeat and 300 for a non-blocking one, 483
  // for a self-assignment in mode 1 and 631 in modes 2 and 4.
  lintEach({
      {"a = repeat (3) @(posedge clk) b;", 4, "299:a = repeat ( 3 )@(posedge clk) b;"},
      {"a <= repeat (3) @(posedge clk) b;", 4, "300:a <= repeat ( 3 )@(posedge clk) b;"},
      {"a = a;", 1, "483:a = a;"},
      {"a = a;", 4, "631:a = a;"},
      {"a <= a;", 2, "631:a <= a;"},
      {"a = b;", 1, ""},
  });
}

// A counter (570) is the target plus or minus exactly 1 with the target on the left, so "1 + cnt"
// and "cnt + 2" are none. A shift register (565) shifts by exactly 1. Both are looked for in the
// clocked modes 2 and 3; in modes 1 and 4 "cnt + 1" draws no 570.
TEST_F(LintAssignmentTest, ClockedShapes) {
  // 484 and 486 are the width checks of the value.
  lintEach({
      {"cnt <= cnt + 1;", 2, "570:cnt + 1 484:cnt + 1"},
      {"cnt <= cnt - 1;", 3, "570:cnt - 1 484:cnt - 1"},
      {"cnt <= 1 + cnt;", 2, "484:1 + cnt"},
      {"cnt <= cnt + 2;", 2, "484:cnt + 2"},
      {"sr <= sr << 1;", 2, "565:sr << 1 486:sr << 1"},
      {"sr <= sr >> 1;", 2, "565:sr >> 1 486:sr >> 1"},
      {"sr <= sr << 2;", 2, "486:sr << 2"},
      {"cnt <= cnt + 1;", 1, "484:cnt + 1 414:cnt <= cnt + 1;"},
      {"cnt = cnt + 1;", 4, "484:cnt + 1"},
  });
}

TEST_F(LintAssignmentTest, ClockedTristate) {
  const std::vector<VDesignObject*> s = build({"o <= en ? d : 8'bzzzzzzzz;", "bus_t <= en ? 8'bzzzzzzzz : d;", "q <= en ? d : r;"});
  TessData* moduleData = getLintData(unitUnderTest);
  EXPECT_EQ(joined(reported([&] { lintProcAssign(s[0], 2, nullptr, nullptr, unitUnderTest); })), "541:o");
  // Bits are counted, not variables: o has 8, and bus_t brings the total to 16 below. Z may stand
  // in either arm of the conditional.
  EXPECT_EQ(moduleData->getNTristates(), 8);
  EXPECT_EQ(getLintData(lintEnv.item)->getTristateBlock(), 1);
  EXPECT_EQ(joined(reported([&] { lintProcAssign(s[1], 2, nullptr, nullptr, unitUnderTest); })),
            "541:bus_t");
  // Only a value that holds Z is a tristate, though the block is marked.
  EXPECT_EQ(joined(reported([&] { lintProcAssign(s[2], 2, nullptr, nullptr, unitUnderTest); })), "");
  EXPECT_EQ(moduleData->getNTristates(), 16);
  VDesignObject* o = s[0]->getLhs()->getObject();
  ASSERT_NE(getLintData(o), nullptr);
  EXPECT_EQ(getLintData(o)->getTristate(), 1);
  // No lint data at all is as good as an unset mark here, because linting the plain value need not
  // mark q.
  TessData* q = getLintData(s[2]->getLhs()->getObject());
  EXPECT_TRUE(!q || !q->getTristate());
}

TEST_F(LintAssignmentTest, TaskEnables) {
  // In the first call 8-bit arguments meet 4-bit ports, so both are reported, r for the output z
  // before q for the input x. The part selects in the second call fit, and the call without
  // arguments has nothing to check.
  const std::vector<VDesignObject*> s = build({"t1(q, r);", "t1(q[3:0], r[3:0]);", "t2(a, y);", "t1;"});
  std::vector<std::string> out;
  for (VDesignObject* x : s) out.push_back(joined(reported([&] { lintTaskEnable(x, 4, nullptr, unitUnderTest); })));
  // Outputs are walked first, then inputs, each argument checked against its
  // port (19: truncation); t2's walk ends at its local reg, before w.
  EXPECT_EQ(out, (std::vector<std::string>{"19:r 19:q", "", "", ""}));
  // The use is recorded on the task declaration, which is reached through the name in the enable.
  VDesignObject* task = s[0]->getReference()->getObject();
  ASSERT_NE(getLintData(task), nullptr);
  EXPECT_EQ(getLintData(task)->getUsed(), 1);
}

TEST_F(LintAssignmentTest, SystemTasks) {
  lintEach({
      {"$display(d);", 4, "182:$display (...)"},
      {"$readmemh(\"f\", mem);", 4, "182:$readmemh (...)"},
      {"$dumpvars(0, t);", 4, "182:$dumpvars (...)"},
      {"$finish;", 4, "182:$finish (...)"},
  });
}

// $readmemh sets and uses its memory; $display only uses what it prints;
// $dumpvars lints nothing.
TEST_F(LintAssignmentTest, SystemTaskArgumentsAreSetOrOnlyUsed) {
  const std::vector<VDesignObject*> s = build({"$readmemh(\"f\", mem);", "$display(d);", "$dumpvars(0, q);"});
  captureStdout([&] {
    for (VDesignObject* x : s) lintSystemTask(x, unitUnderTest);
  });
  TessData* mem = getLintData(unitUnderTest->findLocal("mem"));
  TessData* d = getLintData(unitUnderTest->findLocal("d"));
  ASSERT_NE(mem, nullptr);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(mem->getSet());
  EXPECT_EQ(mem->getUsed(), USE_PLAIN);
  EXPECT_FALSE(d->getSet());
  EXPECT_EQ(d->getUsed(), USE_PLAIN);
  TessData* q = getLintData(unitUnderTest->findLocal("q"));
  // Accepts q without lint data too, since skipping the arguments may leave none behind.
  EXPECT_TRUE(!q || (!q->getSet() && !q->getUsed()));
}

TEST_F(LintAssignmentTest, FileTasksUnderTheJRuleSet) {
  const std::vector<VDesignObject*> s = build({"$fdisplay(i, d);", "$display(d);"});
  theApp->jorvellActive = 1;
  theMessageManager->setEnabled(WARN_COMM_FILE, 1);
  // The rule set adds 624 ahead of the usual 182 for the file task; the plain $display below keeps
  // its 182 alone.
  EXPECT_EQ(joined(reported([&] { lintSystemTask(s[0], unitUnderTest); })), "624:$fdisplay (...) 182:$fdisplay (...)");
  EXPECT_EQ(joined(reported([&] { lintSystemTask(s[1], unitUnderTest); })), "182:$display (...)");
  theApp->jorvellActive = 0;
}

TEST_F(LintAssignmentTest, ModesAboveTheTableAreNamed) {
  const std::vector<VDesignObject*> s = build({"q = d;"});
  // The comparison covers the whole output, so the unknown mode must not bring the 336 that this
  // statement gets in modes 2 and 3.
  EXPECT_EQ(captureStdout([&] { lintProcAssign(s[0], 11, nullptr, nullptr, unitUnderTest); }), "st=11\n");
}

// Mode 1: the target joins the every-path list and leaves the some-paths
// list; a task's output and inout arguments join it, its inputs do not.
TEST_F(LintAssignmentTest, CombinationalTargetsJoinTheEveryPathList) {
  const std::vector<VDesignObject*> s = build({"y = a;", "q[3:0] = d[3:0];", "t1(d[3:0], r[3:0]);"});
  // Names are taken from the variable and not the expression, so the part select q[3:0] shows up
  // as plain "q".
  auto names = [](const TessvarList& l) {
    std::string out;
    for (int i = 0; i < l.size(); ++i) out += l.at(i)->_var->getName();
    return out;
  };
  TessvarList all;
  TessvarList some;
  // Puts y on the list beforehand, so that the assignment to y has something to remove. The list
  // takes over the new element.
  some.addTessvar(new Tessvar(unitUnderTest->findLocal("y")));
  captureStdout([&] {
    lintProcAssign(s[0], 1, &all, &some, unitUnderTest);
    lintProcAssign(s[1], 1, &all, &some, unitUnderTest);
    lintTaskEnable(s[2], 1, &all, unitUnderTest);
  });
  // d is read by the second statement and passed to the task's input, and must be missing here; r
  // comes from the output argument.
  EXPECT_EQ(names(all), "yqr");
  EXPECT_EQ(names(some), "");
  // The lists are locals of this test, so a pointer to one kept in lintEnv would outlive it.
  EXPECT_EQ(lintEnv.outputList, nullptr);
  EXPECT_EQ(lintEnv.setList, nullptr);
}
